<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Ac97</name>
    <message>
        <source>FATAL: AC97 Codec not ready?</source>
        <translation>ERREUR FATALE&#xa0;: le codec AC97 n&apos;est pas prêt&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>By the Orvalo authors.</source>
        <translation>Par les auteurs d&apos;Orvalo.</translation>
    </message>
    <message>
        <source>Made for the AC97 codec of a Creative</source>
        <translation>Conçu pour le codec AC97 d&apos;une carte</translation>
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
        <translation>Carte pilotée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The card has no control for: %1</source>
        <translation>La carte n&apos;a pas de commande pour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Mixer shared with: %1</source>
        <translation>Mixeur partagé avec&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>WARNING: This could cause a feedback loop, continue?</source>
        <translation>AVERTISSEMENT&#xa0;: cela pourrait provoquer un larsen. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Load &amp;Default Snapshot</source>
        <translation>Charger l&apos;instantané par &amp;défaut</translation>
    </message>
    <message>
        <source>&amp;Open Snapshot...</source>
        <translation>&amp;Ouvrir un instantané...</translation>
    </message>
    <message>
        <source>&amp;Save Snapshot</source>
        <translation>&amp;Enregistrer l&apos;instantané</translation>
    </message>
    <message>
        <source>Save Snapshot &amp;As...</source>
        <translation>Enregistrer l&apos;instantané &amp;sous...</translation>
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
        <translation>À &amp;propos d&apos;Orvalo...</translation>
    </message>
    <message>
        <source>&amp;Card</source>
        <translation>&amp;Carte</translation>
    </message>
    <message>
        <source>Strip name</source>
        <translation>Nom de la tranche</translation>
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
             name such as hw:0 (default: [Card] Device= of Orvalo.INI,
             else auto)
  --own-mixer=on|off  give the card&apos;s mixer to Orvalo (WirePlumber&apos;s per-card
             soft-mixer rule) or back to the sound server, and end
  -h, --help print this text
  --version  print the version
</source>
        <translation>Utilisation&#xa0;:
  %1 [HIDE | EXIT | HIDEEXIT] [--device=NAME]
  %1 --own-mixer=on|off [--device=NAME]
  %1 (--set KEY=VALUE | --get KEY | --recall NAME)... [--device=NAME]
Console de mixage pour le codec AC97 d&apos;une carte SoundBlaster Live!.

Seul le premier argument compte, en majuscules ou minuscules, où que ce soit
dans le mot&#xa0;:
  HIDE       masque la fenêtre dans la zone de notification une seconde
             après le démarrage
  EXIT       charge le dernier instantané du mixeur dans le codec,
             l&apos;enregistre et termine une seconde après le démarrage
             (sans affichage s&apos;il n&apos;y en a pas)
  HIDEEXIT   les deux
  --device=NAME  la carte à piloter&#xa0;: auto, emulated ou un nom de contrôle
             ALSA tel que hw:0 (par défaut&#xa0;: [Card] Device= d&apos;Orvalo.INI,
             sinon auto)
  --own-mixer=on|off  confie le mixeur de la carte à Orvalo (règle soft-mixer
             de WirePlumber par carte) ou le rend au serveur de son, puis
             termine
  -h, --help affiche ce texte
  --version  affiche la version
</translation>
    </message>
</context>
<context>
    <name>app::DeskBus</name>
    <message>
        <source>could not load the snapshot %1</source>
        <translation>impossible de charger l&apos;instantané %1</translation>
    </message>
    <message>
        <source>no snapshot (.ovs) among the files to open</source>
        <translation>aucun instantané (.ovs) parmi les fichiers à ouvrir</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a script: Run takes --set, --get and --recall</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un script&#xa0;: Run accepte --set, --get et --recall</translation>
    </message>
    <message>
        <source>no action &apos;%1&apos; with %2 parameters (recall takes a name, hide none)</source>
        <translation>aucune action &apos;%1&apos; avec %2 paramètres (recall attend un nom, hide aucun)</translation>
    </message>
</context>
<context>
    <name>app::DisplayConnection</name>
    <message>
        <source>no display to show the desk on (DISPLAY and WAYLAND_DISPLAY name none that can be opened); EXIT and scripts run without one</source>
        <translation>aucun affichage où montrer la console (DISPLAY et WAYLAND_DISPLAY n&apos;en désignent aucun qui puisse s&apos;ouvrir)&#xa0;; EXIT et les scripts fonctionnent sans</translation>
    </message>
</context>
<context>
    <name>app::ExceptionGuard</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>app::OscOption</name>
    <message>
        <source>--osc takes on or off</source>
        <translation>--osc prend on ou off</translation>
    </message>
    <message>
        <source>OSC is on</source>
        <translation>OSC est activé</translation>
    </message>
    <message>
        <source>OSC is off</source>
        <translation>OSC est désactivé</translation>
    </message>
    <message>
        <source>the settings file cannot be written</source>
        <translation>le fichier de réglages ne peut pas être écrit</translation>
    </message>
    <message>
        <source>OSC is on from the next start</source>
        <translation>OSC est activé dès le prochain démarrage</translation>
    </message>
    <message>
        <source>OSC is off from the next start</source>
        <translation>OSC est désactivé dès le prochain démarrage</translation>
    </message>
    <message>
        <source>  --osc=on|off  listen for OSC on UDP or stop: the running desk&apos;s,
             else from the next start
</source>
        <translation>  --osc=on|off  écouter OSC en UDP ou cesser&#xa0;: la console ouverte,
             sinon dès le prochain démarrage
</translation>
    </message>
</context>
<context>
    <name>app::OwnMixerOption</name>
    <message>
        <source>--own-mixer takes on or off</source>
        <translation>--own-mixer attend on ou off</translation>
    </message>
</context>
<context>
    <name>app::RemoteOption</name>
    <message>
        <source>Orvalo: --remote takes on or off (or use --remote-link, --remote-forget)</source>
        <translation>Orvalo : --remote prend on ou off (ou utilisez --remote-link, --remote-forget)</translation>
    </message>
    <message>
        <source>Orvalo: no desk runs with the remote on</source>
        <translation>Orvalo : aucune console ne tourne avec la télécommande activée</translation>
    </message>
    <message>
        <source>Orvalo: could not write %1</source>
        <translation>Orvalo : impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>every paired device is revoked</source>
        <translation>tous les appareils appairés sont révoqués</translation>
    </message>
    <message>
        <source>the remote is on from the next start</source>
        <translation>la télécommande sera activée au prochain démarrage</translation>
    </message>
    <message>
        <source>the remote is off</source>
        <translation>la télécommande est désactivée</translation>
    </message>
    <message>
        <source>the remote is on at %1</source>
        <translation>la télécommande est activée à %1</translation>
    </message>
    <message>
        <source>the desk&apos;s remote is off (orvalo --remote=on turns it on)</source>
        <translation>la télécommande de la console est désactivée (orvalo --remote=on l&apos;active)</translation>
    </message>
    <message>
        <source>
The web remote (see File &gt; Remote Control...):
  --remote=on|off  turn the running desk&apos;s remote on or off, or store it
             for the next start
  --remote-link    print a one-time pairing link for one device
  --remote-forget  revoke every paired device
</source>
        <translation>
La télécommande web (voir Fichier &gt; Télécommande...) :
  --remote=on|off  activer ou désactiver la télécommande de la console en
             marche, ou l&apos;enregistrer pour le prochain démarrage
  --remote-link    afficher un lien d&apos;appairage à usage unique pour un appareil
  --remote-forget  révoquer tous les appareils appairés
</translation>
    </message>
</context>
<context>
    <name>app::ScriptLine</name>
    <message>
        <source>
Driving the desk from a script or a hotkey (the running desk, else the last desk
without a window, saved again as Last.ovs):
  --set KEY=VALUE  set a control; repeat for more, applied in order. VALUE is
             the control&apos;s units as a snapshot stores them (a fader&apos;s step, a
             pan -30..30, even, 0 or 1 for a switch, 0..3 for 3D), +N or -N to
             move it (a pan is always absolute), or a fader&apos;s level as e.g. -9dB
  --get KEY  print a control&apos;s value
  --recall NAME  load NAME.ovs from the working folder
  Bad input writes one line to standard error, changes nothing, status 2.
Keys:
</source>
        <translation>
Piloter la console depuis un script ou un raccourci (la console ouverte, sinon
la dernière console sans fenêtre, enregistrée à nouveau dans Last.ovs)&#xa0;:
  --set KEY=VALUE  règle une commande&#xa0;; à répéter, appliqué dans l&apos;ordre. VALUE
             est dans les unités d&apos;un instantané (le cran d&apos;un fader, un
             panoramique pair de -30 à 30, 0 ou 1 pour un bouton, 0 à 3 pour la
             3D), +N ou -N pour la déplacer (un panoramique est toujours
             absolu), ou le niveau d&apos;un fader, par exemple -9dB
  --get KEY  affiche la valeur d&apos;une commande
  --recall NAME  charge NAME.ovs depuis le dossier de travail
  Une entrée erronée écrit une ligne sur la sortie d&apos;erreur, ne change rien et
  termine avec le code 2.
Clés (KEY)&#xa0;:
</translation>
    </message>
    <message>
        <source>%1 takes KEY=VALUE, not &apos;%2&apos;</source>
        <translation>%1 attend KEY=VALUE, pas &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 needs KEY=VALUE</source>
        <translation>%1 requiert KEY=VALUE</translation>
    </message>
    <message>
        <source>%1 needs a KEY</source>
        <translation>%1 requiert une clé (KEY)</translation>
    </message>
    <message>
        <source>%1 needs a snapshot&apos;s NAME</source>
        <translation>%1 requiert le nom (NAME) d&apos;un instantané</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot go with --set, --get or --recall</source>
        <translation>&apos;%1&apos; ne se combine pas avec --set, --get ou --recall</translation>
    </message>
    <message>
        <source>a desk is running, but without a session bus it cannot be reached; nothing changed</source>
        <translation>une console est ouverte, mais sans bus de session elle est injoignable&#xa0;; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (orvalo --help lists them)</source>
        <translation>option inconnue «&#xa0;%1&#xa0;» (orvalo --help les liste)</translation>
    </message>
    <message>
        <source>a desk is running, but it did not answer on the session bus in time; nothing changed</source>
        <translation>une console est ouverte, mais elle n&apos;a pas répondu à temps sur le bus de session&#xa0;; rien n&apos;a été modifié</translation>
    </message>
</context>
<context>
    <name>console::CardMenu</name>
    <message>
        <source>Emulated card</source>
        <translation>Carte émulée</translation>
    </message>
    <message>
        <source>Orvalo &amp;Owns the Mixer</source>
        <translation>Orvalo &amp;gère seul le mixeur</translation>
    </message>
    <message>
        <source>WARNING: Orvalo will own the card&apos;s mixer: the desktop&apos;s volume becomes a software gain in front of the card, and the desk alone sets the codec. WirePlumber restarts to apply it. Continue?</source>
        <translation>AVERTISSEMENT&#xa0;: Orvalo va prendre le mixeur de la carte&#xa0;: le volume du bureau devient un gain logiciel devant la carte, et seule la console règle le codec. WirePlumber redémarre pour l&apos;appliquer. Continuer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>console::ClientLinks</name>
    <message>
        <source>OSC cannot listen on %1 port %2: %3</source>
        <translation>OSC ne peut pas écouter sur %1 port %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>console::CardRun</name>
    <message>
        <source>emulated card</source>
        <translation>carte émulée</translation>
    </message>
</context>
<context>
    <name>console::DeskSession</name>
    <message>
        <source>ERROR: Could not activate AC97 mixer?</source>
        <translation>ERREUR&#xa0;: impossible d&apos;activer le mixeur AC97&#xa0;?</translation>
    </message>
    <message>
        <source>ERROR: Could not open the card %1, so this run drives the emulated card and keeps Last.ovs as %1 left it; choose a card in the Card menu?</source>
        <translation>ERREUR&#xa0;: impossible d&apos;ouvrir la carte %1, cette exécution pilote donc la carte émulée et laisse Last.ovs tel que %1 l&apos;a laissé&#xa0;; choisissez une carte dans le menu Carte&#xa0;?</translation>
    </message>
</context>
<context>
    <name>console::SnapshotFiles</name>
    <message>
        <source>Snapshots (*.ovs)</source>
        <translation>Instantanés (*.ovs)</translation>
    </message>
    <message>
        <source>ERROR: Could not load the default snapshot (Default.ovs)?</source>
        <translation>ERREUR&#xa0;: impossible de charger l&apos;instantané par défaut (Default.ovs)&#xa0;?</translation>
    </message>
    <message>
        <source>Open Snapshot</source>
        <translation>Ouvrir un instantané</translation>
    </message>
    <message>
        <source>ERROR: Could not load the snapshot?</source>
        <translation>ERREUR&#xa0;: impossible de charger l&apos;instantané&#xa0;?</translation>
    </message>
    <message>
        <source>ERROR: Could not save the snapshot?</source>
        <translation>ERREUR&#xa0;: impossible d&apos;enregistrer l&apos;instantané&#xa0;?</translation>
    </message>
    <message>
        <source>ERROR: Could not save the snapshot: %1 is a symbolic link made by another user?</source>
        <translation>ERREUR&#xa0;: impossible d&apos;enregistrer l&apos;instantané&#xa0;: %1 est un lien symbolique créé par un autre utilisateur&#xa0;?</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Enregistrer l&apos;instantané</translation>
    </message>
    <message>
        <source>ERROR: Could not load the last mixer snapshot (Last.ovs) or even the default snapshot (Default.ovs)?</source>
        <translation>ERREUR&#xa0;: impossible de charger le dernier instantané du mixeur (Last.ovs), ni même l&apos;instantané par défaut (Default.ovs)&#xa0;?</translation>
    </message>
    <message>
        <source>ERROR: Could not save the current mixer snapshot (Last.ovs)?</source>
        <translation>ERREUR&#xa0;: impossible d&apos;enregistrer l&apos;instantané actuel du mixeur (Last.ovs)&#xa0;?</translation>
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
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>console::MixerOwner</name>
    <message>
        <source>Orvalo owns the mixer of %1; WirePlumber restarted</source>
        <translation>Orvalo gère seul le mixeur de %1&#xa0;; WirePlumber a redémarré</translation>
    </message>
    <message>
        <source>Orvalo owns the mixer of %1; the next login applies it</source>
        <translation>Orvalo gère seul le mixeur de %1&#xa0;; cela s&apos;appliquera à la prochaine ouverture de session</translation>
    </message>
    <message>
        <source>the sound server owns the mixer of %1 again; WirePlumber restarted</source>
        <translation>le serveur de son gère de nouveau le mixeur de %1&#xa0;; WirePlumber a redémarré</translation>
    </message>
    <message>
        <source>the sound server owns the mixer of %1 again; the next login applies it</source>
        <translation>le serveur de son gère de nouveau le mixeur de %1&#xa0;; cela s&apos;appliquera à la prochaine ouverture de session</translation>
    </message>
    <message>
        <source>the sound server already owns the mixer of %1</source>
        <translation>le serveur de son gère déjà le mixeur de %1</translation>
    </message>
    <message>
        <source>the card is not a kernel sound card, so no sound server shares its mixer; nothing was changed</source>
        <translation>la carte n&apos;est pas une carte son du noyau, aucun serveur de son ne partage donc son mixeur&#xa0;; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>PulseAudio has no per-card rule that leaves the mixer to Orvalo; nothing was changed</source>
        <translation>PulseAudio n&apos;a pas de règle par carte qui laisse le mixeur à Orvalo&#xa0;; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>the card&apos;s bus path is unknown, so no rule can name it; nothing was changed</source>
        <translation>le chemin de bus de la carte est inconnu, aucune règle ne peut donc la désigner&#xa0;; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>WirePlumber was not found; nothing was changed</source>
        <translation>WirePlumber est introuvable&#xa0;; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>WirePlumber&apos;s rule could not be written to %1</source>
        <translation>la règle de WirePlumber n&apos;a pas pu être écrite dans %1</translation>
    </message>
    <message>
        <source>Orvalo&apos;s WirePlumber rule could not be removed: %1</source>
        <translation>la règle WirePlumber d&apos;Orvalo n&apos;a pas pu être supprimée&#xa0;: %1</translation>
    </message>
    <message>
        <source>ERROR: %1?</source>
        <translation>ERREUR&#xa0;: %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>console::OscPanel</name>
    <message>
        <source>OSC</source>
        <translation>OSC</translation>
    </message>
    <message>
        <source>&amp;Listen for OSC</source>
        <translation>&amp;Écouter OSC</translation>
    </message>
    <message>
        <source>&amp;Allow</source>
        <translation>&amp;Autoriser</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Re&amp;tirer</translation>
    </message>
    <message>
        <source>Senders heard from other computers</source>
        <translation>Expéditeurs entendus d&apos;autres ordinateurs</translation>
    </message>
    <message>
        <source>Allowed senders</source>
        <translation>Expéditeurs autorisés</translation>
    </message>
    <message>
        <source>Senders heard from other computers:</source>
        <translation>Expéditeurs entendus d&apos;autres ordinateurs&#xa0;:</translation>
    </message>
    <message>
        <source>Allowed senders:</source>
        <translation>Expéditeurs autorisés&#xa0;:</translation>
    </message>
    <message>
        <source>Address %1, UDP port %2</source>
        <translation>Adresse %1, port UDP %2</translation>
    </message>
</context>
<context>
    <name>console::RemoteWindow</name>
    <message>
        <source>Remote Control</source>
        <translation>Télécommande</translation>
    </message>
    <message>
        <source>Let phones and tablets control the desk in a web browser</source>
        <translation>Laisser les téléphones et tablettes piloter la console dans un navigateur</translation>
    </message>
    <message>
        <source>This computer only (%1)</source>
        <translation>Cet ordinateur seulement (%1)</translation>
    </message>
    <message>
        <source>The network at %1</source>
        <translation>Le réseau à %1</translation>
    </message>
    <message>
        <source>Every device on that network can open the page; only a device you pair can use the desk.</source>
        <translation>Tout appareil de ce réseau peut ouvrir la page ; seul un appareil appairé peut utiliser la console.</translation>
    </message>
    <message>
        <source>&amp;Pair a Device</source>
        <translation>&amp;Appairer un appareil</translation>
    </message>
    <message>
        <source>Pairing link as a QR code</source>
        <translation>Lien d&apos;appairage en code QR</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Vu pour la dernière fois</translation>
    </message>
    <message>
        <source>&amp;Revoke</source>
        <translation>&amp;Révoquer</translation>
    </message>
    <message>
        <source>Listen on:</source>
        <translation>Écouter sur :</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Page :</translation>
    </message>
    <message>
        <source>Paired devices:</source>
        <translation>Appareils appairés :</translation>
    </message>
    <message>
        <source>Off: nothing listens.</source>
        <translation>Désactivée : rien n&apos;écoute.</translation>
    </message>
    <message>
        <source>Scan the code, or open %1 and type %2. It works once, for five minutes.</source>
        <translation>Scannez le code, ou ouvrez %1 et saisissez %2. Il sert une fois, pendant cinq minutes.</translation>
    </message>
    <message>
        <source>&amp;Remote Control...</source>
        <translation>&amp;Télécommande...</translation>
    </message>
</context>
<context>
    <name>console::ScriptedDesk</name>
    <message>
        <source>&apos;%1&apos; is not a snapshot name (a name without a path or ..)</source>
        <translation>&apos;%1&apos; n&apos;est pas un nom d&apos;instantané (un nom sans chemin ni ..)</translation>
    </message>
    <message>
        <source>no snapshot &apos;%1&apos; in %2</source>
        <translation>aucun instantané &apos;%1&apos; dans %2</translation>
    </message>
    <message>
        <source>could not load the snapshot &apos;%1&apos;</source>
        <translation>impossible de charger l&apos;instantané &apos;%1&apos;</translation>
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
        <translation>Nom du nouvel instantané&#xa0;:</translation>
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
        <source>ERROR: Could not save the snapshot?</source>
        <translation>ERREUR&#xa0;: impossible d&apos;enregistrer l&apos;instantané&#xa0;?</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Le nom est vide.</translation>
    </message>
    <message>
        <source>Last is the name of the desk&apos;s own snapshot.</source>
        <translation>Last est le nom de l&apos;instantané propre à la console.</translation>
    </message>
    <message>
        <source>A name cannot contain / or \.</source>
        <translation>Un nom ne peut contenir ni / ni \.</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;..&quot;.</source>
        <translation>Un nom ne peut pas contenir «&#xa0;..&#xa0;».</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the snapshot would be hidden.</source>
        <translation>Un nom ne peut pas commencer par un point&#xa0;: l&apos;instantané serait caché.</translation>
    </message>
    <message>
        <source>The name is too long for a file.</source>
        <translation>Le nom est trop long pour un fichier.</translation>
    </message>
    <message>
        <source>There is a snapshot named &quot;%1&quot; already.</source>
        <translation>Il existe déjà un instantané nommé «&#xa0;%1&#xa0;».</translation>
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
        <translation>Mettre l&apos;entrée Line en sourdine</translation>
    </message>
    <message>
        <source>Solo Line Input</source>
        <translation>Entrée Line en solo</translation>
    </message>
    <message>
        <source>Set Line Record</source>
        <translation>Choisir Line comme source d&apos;enregistrement</translation>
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
        <translation>Mettre l&apos;entrée CD en sourdine</translation>
    </message>
    <message>
        <source>Solo CD Input</source>
        <translation>Entrée CD en solo</translation>
    </message>
    <message>
        <source>Set CD Record</source>
        <translation>Choisir CD comme source d&apos;enregistrement</translation>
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
        <translation>Mettre l&apos;entrée Aux en sourdine</translation>
    </message>
    <message>
        <source>Solo Aux Input</source>
        <translation>Entrée Aux en solo</translation>
    </message>
    <message>
        <source>Set Aux Record</source>
        <translation>Choisir Aux comme source d&apos;enregistrement</translation>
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
        <translation>Mettre l&apos;entrée Video en sourdine</translation>
    </message>
    <message>
        <source>Solo Video Input</source>
        <translation>Entrée Video en solo</translation>
    </message>
    <message>
        <source>Set Video Record</source>
        <translation>Choisir Video comme source d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Mic Volume</source>
        <translation>Niveau (Mic)</translation>
    </message>
    <message>
        <source>Mute Mic Input</source>
        <translation>Mettre l&apos;entrée Mic en sourdine</translation>
    </message>
    <message>
        <source>Solo Mic Input</source>
        <translation>Entrée Mic en solo</translation>
    </message>
    <message>
        <source>Set MIC Record</source>
        <translation>Choisir Mic comme source d&apos;enregistrement</translation>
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
        <translation>Mettre l&apos;enregistrement (Emu In) en sourdine</translation>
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
        <translation>Choisir l&apos;entrée micro</translation>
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
        <translation>Choisir le mixage stéréo comme source d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Set Mono Mix Record</source>
        <translation>Choisir le mixage mono comme source d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Set 3D Mode</source>
        <translation>Choisir le mode 3D</translation>
    </message>
</context>
<context>
    <name>console::StripView</name>
    <message>
        <source>%1 pan</source>
        <translation>Panoramique %1</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>%1 mute</source>
        <translation>Sourdine %1</translation>
    </message>
    <message>
        <source>%1 solo</source>
        <translation>Solo %1</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>Enregistrement %1</translation>
    </message>
    <message>
        <source>%1 boost</source>
        <translation>Amplification %1</translation>
    </message>
    <message>
        <source>Mic input: MIC 2</source>
        <translation>Entrée micro&#xa0;: MIC 2</translation>
    </message>
    <message>
        <source>Mic input: MIC 1</source>
        <translation>Entrée micro&#xa0;: MIC 1</translation>
    </message>
    <message>
        <source>Emu In to Emu Out loopback</source>
        <translation>Boucle d&apos;Emu In vers Emu Out</translation>
    </message>
    <message>
        <source>Stereo mix record</source>
        <translation>Enregistrer le mixage stéréo</translation>
    </message>
    <message>
        <source>Mono mix record</source>
        <translation>Enregistrer le mixage mono</translation>
    </message>
    <message>
        <source>3D mode: Off</source>
        <translation>Mode 3D&#xa0;: désactivé</translation>
    </message>
    <message>
        <source>3D mode: Low</source>
        <translation>Mode 3D&#xa0;: faible</translation>
    </message>
    <message>
        <source>3D mode: Mid</source>
        <translation>Mode 3D&#xa0;: moyen</translation>
    </message>
    <message>
        <source>3D mode: Hi</source>
        <translation>Mode 3D&#xa0;: élevé</translation>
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
        <translation>Oublier l&apos;affectation MIDI</translation>
    </message>
</context>
<context>
    <name>desk::Controls</name>
    <message>
        <source>&apos;%1&apos; is not a value for %2 (an even pan from %3 to %4)</source>
        <translation>&apos;%1&apos; n&apos;est pas une valeur pour %2 (un panoramique pair de %3 à %4)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a value for %2 (%3 to %4, +N or -N or a level in dB)</source>
        <translation>&apos;%1&apos; n&apos;est pas une valeur pour %2 (%3 à %4, +N ou -N ou un niveau en dB)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a value for %2 (%3 to %4, +N or -N)</source>
        <translation>&apos;%1&apos; n&apos;est pas une valeur pour %2 (%3 à %4, +N ou -N)</translation>
    </message>
    <message>
        <source>%1 is out of range for %2 (an even pan from %3 to %4)</source>
        <translation>%1 est hors plage pour %2 (un panoramique pair de %3 à %4)</translation>
    </message>
    <message>
        <source>%1 is out of range for %2 (%3 to %4)</source>
        <translation>%1 est hors plage pour %2 (%3 à %4)</translation>
    </message>
    <message>
        <source>unknown control &apos;%1&apos; (orvalo --help lists them)</source>
        <translation>commande &apos;%1&apos; inconnue (orvalo --help en donne la liste)</translation>
    </message>
    <message>
        <source>%1 is out of range for %2 (%3 dB to %4 dB)</source>
        <translation>%1 est hors plage pour %2 (%3 dB à %4 dB)</translation>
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
        <translation>source d&apos;enregistrement</translation>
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
    <name>main</name>
    <message>
        <source>Orvalo: a desk is already running; nothing restored</source>
        <translation>Orvalo&#xa0;: une console est déjà ouverte&#xa0;; rien n&apos;a été restauré</translation>
    </message>
    <message>
        <source>Orvalo: a desk is already running, but it did not answer; nothing shown</source>
        <translation>Orvalo&#xa0;: une console est déjà ouverte, mais elle n&apos;a pas répondu&#xa0;; rien n&apos;est affiché</translation>
    </message>
</context>
<context>
    <name>remote::DeskRemote</name>
    <message>
        <source>nothing to set</source>
        <translation>rien à régler</translation>
    </message>
</context>
<context>
    <name>remote::RemoteControl</name>
    <message>
        <source>the remote&apos;s module is missing: %1</source>
        <translation>le module de la télécommande est absent : %1</translation>
    </message>
    <message>
        <source>cannot listen on %1 port %2: %3</source>
        <translation>impossible d&apos;écouter sur %1 port %2 : %3</translation>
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
        <translation>Orvalo&#xa0;: %1 - Line Out %2</translation>
    </message>
</context>
<context>
    <name>widgets::Knob</name>
    <message>
        <source>centre</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>left %1 %</source>
        <translation>gauche %1 %</translation>
    </message>
    <message>
        <source>right %1 %</source>
        <translation>droite %1 %</translation>
    </message>
</context>
</TS>
