<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Ac97</name>
    <message>
        <source>FATAL: AC97 Codec not ready?</source>
        <translation>ERREUR FATALE : le codec AC97 n'est pas prêt ?</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>By the Orvalo authors.</source>
        <translation>Par les auteurs d'Orvalo.</translation>
    </message>
    <message>
        <source>Made for the AC97 codec of a Creative</source>
        <translation>Conçu pour le codec AC97 d'une carte</translation>
    </message>
    <message>
        <source>SoundBlaster Live! card.</source>
        <translation>Creative SoundBlaster Live!.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Drives: %1</source>
        <translation>Carte pilotée : %1</translation>
    </message>
    <message>
        <source>The card has no control for: %1</source>
        <translation>La carte n'a pas de commande pour : %1</translation>
    </message>
    <message>
        <source>Mixer shared with: %1</source>
        <translation>Mixeur partagé avec : %1</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>WARNING: This could cause a feedback loop, continue?</source>
        <translation>AVERTISSEMENT : cela pourrait provoquer un larsen. Continuer ?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Load &amp;Default Snapshot</source>
        <translation>Charger l'instantané par &amp;défaut</translation>
    </message>
    <message>
        <source>&amp;Open Snapshot...</source>
        <translation>&amp;Ouvrir un instantané...</translation>
    </message>
    <message>
        <source>&amp;Save Snapshot</source>
        <translation>&amp;Enregistrer l'instantané</translation>
    </message>
    <message>
        <source>Save Snapshot &amp;As...</source>
        <translation>Enregistrer l'instantané &amp;sous...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Orvalo...</source>
        <translation>À &amp;propos d'Orvalo...</translation>
    </message>
    <message>
        <source>&amp;Card</source>
        <translation>&amp;Carte</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>Usage: %1 [HIDE | EXIT | HIDEEXIT] [--device=NAME]
       %1 --own-mixer=on|off [--device=NAME]
       %1 (--set KEY=VALUE | --get KEY | --recall NAME)... [--device=NAME]
Console mixer for the AC97 codec of a SoundBlaster Live! card.

Only the first argument counts, in any case, anywhere in the word:
  HIDE       hide the window in the notification area one second after start
  EXIT       put the last mixer snapshot into the codec, save it and end one
             second after start (runs without a display when there is none)
  HIDEEXIT   both
  --device=NAME  the card to drive: auto, emulated, or an ALSA control
             name such as hw:0 (default: [Card] Device= of Orvalo.INI, else auto)
  --own-mixer=on|off  give the card's mixer to Orvalo (WirePlumber's per-card
             soft-mixer rule) or back to the sound server, and end
  -h, --help print this text
  --version  print the version
</source>
        <translation>Utilisation : %1 [HIDE | EXIT | HIDEEXIT] [--device=NAME]
              %1 --own-mixer=on|off [--device=NAME]
              %1 (--set KEY=VALUE | --get KEY | --recall NAME)... [--device=NAME]
Console de mixage pour le codec AC97 d'une carte SoundBlaster Live!.

Seul le premier argument compte, en majuscules ou minuscules, où que ce soit
dans le mot :
  HIDE       masque la fenêtre dans la zone de notification une seconde
             après le démarrage
  EXIT       charge le dernier instantané du mixeur dans le codec,
             l'enregistre et termine une seconde après le démarrage
             (sans affichage s'il n'y en a pas)
  HIDEEXIT   les deux
  --device=NAME  la carte à piloter : auto, emulated ou un nom de contrôle
             ALSA tel que hw:0 (par défaut : [Card] Device= d'Orvalo.INI,
             sinon auto)
  --own-mixer=on|off  confie le mixeur de la carte à Orvalo (règle soft-mixer
             de WirePlumber par carte) ou le rend au serveur de son, puis termine
  -h, --help affiche ce texte
  --version  affiche la version
</translation>
    </message>
</context>
<context>
    <name>app::ExceptionGuard</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s'est produite.</translation>
    </message>
</context>
<context>
    <name>app::ScriptLine</name>
    <message>
        <source>
Driving the desk from a script or a hotkey (the running desk, else the last desk
without a window, saved again as Last.ovs):
  --set KEY=VALUE  set a control; repeat for more, applied in order. VALUE is
             the control's units as a snapshot stores them (a fader's step, a
             pan -30..30, even, 0 or 1 for a switch, 0..3 for 3D), +N or -N to
             move it (a pan is always absolute), or a fader's level as e.g. -9dB
  --get KEY  print a control's value
  --recall NAME  load NAME.ovs from the working folder
  Bad input writes one line to standard error, changes nothing, status 2.
Keys:
</source>
        <translation>
Piloter la console depuis un script ou un raccourci (la console ouverte, sinon
la dernière console sans fenêtre, enregistrée à nouveau dans Last.ovs) :
  --set KEY=VALUE  règle une commande ; à répéter, appliqué dans l'ordre. VALUE
             est dans les unités d'un instantané (le cran d'un fader, un
             panoramique pair de -30 à 30, 0 ou 1 pour un bouton, 0 à 3 pour la
             3D), +N ou -N pour la déplacer (un panoramique est toujours
             absolu), ou le niveau d'un fader, par exemple -9dB
  --get KEY  affiche la valeur d'une commande
  --recall NAME  charge NAME.ovs depuis le dossier de travail
  Une entrée erronée écrit une ligne sur la sortie d'erreur, ne change rien et
  termine avec le code 2.
Clés (KEY) :
</translation>
    </message>
</context>
<context>
    <name>console::DeskSession</name>
    <message>
        <source>Snapshots (*.ovs)</source>
        <translation>Instantanés (*.ovs)</translation>
    </message>
    <message>
        <source>ERROR: Could not load the default snapshot (Default.ovs)?</source>
        <translation>ERREUR : impossible de charger l'instantané par défaut (Default.ovs) ?</translation>
    </message>
    <message>
        <source>Open Snapshot</source>
        <translation>Ouvrir un instantané</translation>
    </message>
    <message>
        <source>ERROR: Could not load the snapshot?</source>
        <translation>ERREUR : impossible de charger l'instantané ?</translation>
    </message>
    <message>
        <source>ERROR: Could not save the snapshot?</source>
        <translation>ERREUR : impossible d'enregistrer l'instantané ?</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Enregistrer l'instantané</translation>
    </message>
    <message>
        <source>ERROR: Could not activate AC97 mixer?</source>
        <translation>ERREUR : impossible d'activer le mixeur AC97 ?</translation>
    </message>
    <message>
        <source>ERROR: Could not load the last mixer snapshot (Last.ovs) or even the default snapshot (Default.ovs)?</source>
        <translation>ERREUR : impossible de charger le dernier instantané du mixeur (Last.ovs), ni même l'instantané par défaut (Default.ovs) ?</translation>
    </message>
    <message>
        <source>ERROR: Could not save the current mixer snapshot (Last.ovs)?</source>
        <translation>ERREUR : impossible d'enregistrer l'instantané actuel du mixeur (Last.ovs) ?</translation>
    </message>
    <message>
        <source>emulated card</source>
        <translation>carte émulée</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>charger %1</translation>
    </message>
</context>
<context>
    <name>console::EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
</context>
<context>
    <name>console::SnapshotsMenu</name>
    <message>
        <source>Save as New Snapshot</source>
        <translation>Enregistrer comme nouvel instantané</translation>
    </message>
    <message>
        <source>Name of the new snapshot:</source>
        <translation>Nom du nouvel instantané :</translation>
    </message>
    <message>
        <source>&amp;Snapshots</source>
        <translation>&amp;Instantanés</translation>
    </message>
    <message>
        <source>(No snapshots in the working folder)</source>
        <translation>(Aucun instantané dans le dossier de travail)</translation>
    </message>
    <message>
        <source>Save as &amp;New Snapshot...</source>
        <translation>Enregistrer comme &amp;nouvel instantané...</translation>
    </message>
    <message>
        <source>ERROR: "%1" is not a snapshot name: it must not be empty or Last, nor contain / \ or ..?</source>
        <translation>ERREUR : « %1 » n'est pas un nom d'instantané : il ne doit être ni vide ni Last, ni contenir / \ ou .. ?</translation>
    </message>
    <message>
        <source>ERROR: There is a snapshot named "%1" already?</source>
        <translation>ERREUR : un instantané nommé « %1 » existe déjà ?</translation>
    </message>
    <message>
        <source>ERROR: Could not save the snapshot?</source>
        <translation>ERREUR : impossible d'enregistrer l'instantané ?</translation>
    </message>
</context>
<context>
    <name>console::SurfaceLearn</name>
    <message>
        <source>MIDI Learn</source>
        <translation>Apprentissage MIDI</translation>
    </message>
    <message>
        <source>Forget MIDI</source>
        <translation>Oublier l'affectation MIDI</translation>
    </message>
</context>
<context>
    <name>desk::History</name>
    <message>
        <source>Outside change</source>
        <translation>modification externe</translation>
    </message>
    <message>
        <source>Mic boost</source>
        <translation>amplification micro</translation>
    </message>
    <message>
        <source>Mic input</source>
        <translation>entrée micro</translation>
    </message>
    <message>
        <source>In-2-Out</source>
        <translation>In-2-Out</translation>
    </message>
    <message>
        <source>Record source</source>
        <translation>source d'enregistrement</translation>
    </message>
    <message>
        <source>3D mode</source>
        <translation>mode 3D</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>niveau %1</translation>
    </message>
    <message>
        <source>%1 pan</source>
        <translation>panoramique %1</translation>
    </message>
    <message>
        <source>%1 mute</source>
        <translation>sourdine %1</translation>
    </message>
    <message>
        <source>Solo %1</source>
        <translation>solo %1</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>renommer %1</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>modification</translation>
    </message>
</context>
<context>
    <name>console::StripLook</name>
    <message>
        <source>Line Pan</source>
        <translation>Panoramique (Line)</translation>
    </message>
    <message>
        <source>Line Volume</source>
        <translation>Niveau (Line)</translation>
    </message>
    <message>
        <source>Mute Line Input</source>
        <translation>Mettre l'entrée Line en sourdine</translation>
    </message>
    <message>
        <source>Solo Line Input</source>
        <translation>Entrée Line en solo</translation>
    </message>
    <message>
        <source>Set Line Record</source>
        <translation>Choisir Line comme source d'enregistrement</translation>
    </message>
    <message>
        <source>CD Pan</source>
        <translation>Panoramique (CD)</translation>
    </message>
    <message>
        <source>CD Volume</source>
        <translation>Niveau (CD)</translation>
    </message>
    <message>
        <source>Mute CD Input</source>
        <translation>Mettre l'entrée CD en sourdine</translation>
    </message>
    <message>
        <source>Solo CD Input</source>
        <translation>Entrée CD en solo</translation>
    </message>
    <message>
        <source>Set CD Record</source>
        <translation>Choisir CD comme source d'enregistrement</translation>
    </message>
    <message>
        <source>Aux Pan</source>
        <translation>Panoramique (Aux)</translation>
    </message>
    <message>
        <source>Aux Volume</source>
        <translation>Niveau (Aux)</translation>
    </message>
    <message>
        <source>Mute Aux Input</source>
        <translation>Mettre l'entrée Aux en sourdine</translation>
    </message>
    <message>
        <source>Solo Aux Input</source>
        <translation>Entrée Aux en solo</translation>
    </message>
    <message>
        <source>Set Aux Record</source>
        <translation>Choisir Aux comme source d'enregistrement</translation>
    </message>
    <message>
        <source>Video Pan</source>
        <translation>Panoramique (Video)</translation>
    </message>
    <message>
        <source>Video Volume</source>
        <translation>Niveau (Video)</translation>
    </message>
    <message>
        <source>Mute Video Input</source>
        <translation>Mettre l'entrée Video en sourdine</translation>
    </message>
    <message>
        <source>Solo Video Input</source>
        <translation>Entrée Video en solo</translation>
    </message>
    <message>
        <source>Set Video Record</source>
        <translation>Choisir Video comme source d'enregistrement</translation>
    </message>
    <message>
        <source>Mic Volume</source>
        <translation>Niveau (Mic)</translation>
    </message>
    <message>
        <source>Mute Mic Input</source>
        <translation>Mettre l'entrée Mic en sourdine</translation>
    </message>
    <message>
        <source>Solo Mic Input</source>
        <translation>Entrée Mic en solo</translation>
    </message>
    <message>
        <source>Set MIC Record</source>
        <translation>Choisir Mic comme source d'enregistrement</translation>
    </message>
    <message>
        <source>Emu Out Pan</source>
        <translation>Panoramique (Emu Out)</translation>
    </message>
    <message>
        <source>Emu Out Volume</source>
        <translation>Niveau (Emu Out)</translation>
    </message>
    <message>
        <source>Mute Emu PCM Output</source>
        <translation>Mettre la sortie PCM (Emu Out) en sourdine</translation>
    </message>
    <message>
        <source>Solo Emu PCM Output</source>
        <translation>Sortie PCM (Emu Out) en solo</translation>
    </message>
    <message>
        <source>Emu In Pan</source>
        <translation>Panoramique (Emu In)</translation>
    </message>
    <message>
        <source>Emu In Volume</source>
        <translation>Niveau (Emu In)</translation>
    </message>
    <message>
        <source>Mute Emu Input</source>
        <translation>Mettre l'enregistrement (Emu In) en sourdine</translation>
    </message>
    <message>
        <source>Master Pan</source>
        <translation>Panoramique (Line Out)</translation>
    </message>
    <message>
        <source>Master Volume</source>
        <translation>Niveau (Line Out)</translation>
    </message>
    <message>
        <source>Mute Master Line Out</source>
        <translation>Mettre la sortie générale (Line Out) en sourdine</translation>
    </message>
    <message>
        <source>Set MIC Input</source>
        <translation>Choisir l'entrée micro</translation>
    </message>
    <message>
        <source>Set Mic +20db Boost</source>
        <translation>Amplification micro +20 dB</translation>
    </message>
    <message>
        <source>Set Emu In to Emu Out loopback mode</source>
        <translation>Renvoyer Emu In vers Emu Out (bouclage)</translation>
    </message>
    <message>
        <source>Set Stereo Mix Record</source>
        <translation>Choisir le mixage stéréo comme source d'enregistrement</translation>
    </message>
    <message>
        <source>Set Mono Mix Record</source>
        <translation>Choisir le mixage mono comme source d'enregistrement</translation>
    </message>
    <message>
        <source>Set 3D Mode</source>
        <translation>Choisir le mode 3D</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Orvalo: a desk is already running; nothing restored</source>
        <translation>Orvalo : une console est déjà ouverte ; rien n'a été restauré</translation>
    </message>
</context>
<context>
    <name>shell::DeskTray</name>
    <message>
        <source>muted</source>
        <translation>muet</translation>
    </message>
    <message>
        <source>Orvalo: %1 - Line Out %2</source>
        <translation>Orvalo : %1 - Line Out %2</translation>
    </message>
</context>
</TS>
