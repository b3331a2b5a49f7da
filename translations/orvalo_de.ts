<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Ac97</name>
    <message>
        <source>FATAL: AC97 Codec not ready?</source>
        <translation>SCHWERER FEHLER: AC97-Codec nicht bereit?</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>By the Orvalo authors.</source>
        <translation>Von den Orvalo-Autoren.</translation>
    </message>
    <message>
        <source>Made for the AC97 codec of a Creative</source>
        <translation>Für den AC97-Codec einer Creative</translation>
    </message>
    <message>
        <source>SoundBlaster Live! card.</source>
        <translation>SoundBlaster-Live!-Karte.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Drives: %1</source>
        <translation>Steuert: %1</translation>
    </message>
    <message>
        <source>The card has no control for: %1</source>
        <translation>Die Karte hat keinen Regler für: %1</translation>
    </message>
    <message>
        <source>Mixer shared with: %1</source>
        <translation>Mixer geteilt mit: %1</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>WARNING: This could cause a feedback loop, continue?</source>
        <translation>WARNUNG: Das kann eine Rückkopplung verursachen. Fortfahren?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Load &amp;Default Snapshot</source>
        <translation>Standard-Snapshot &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Open Snapshot...</source>
        <translation>Snapshot &amp;öffnen...</translation>
    </message>
    <message>
        <source>&amp;Save Snapshot</source>
        <translation>Snapshot &amp;speichern</translation>
    </message>
    <message>
        <source>Save Snapshot &amp;As...</source>
        <translation>Snapshot speichern &amp;unter...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Orvalo...</source>
        <translation>&amp;Über Orvalo...</translation>
    </message>
    <message>
        <source>&amp;Card</source>
        <translation>&amp;Karte</translation>
    </message>
    <message>
        <source>Strip name</source>
        <translation>Kanalname</translation>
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
        <translation>Aufruf: %1 [HIDE | EXIT | HIDEEXIT] [--device=NAME]
        %1 --own-mixer=on|off [--device=NAME]
        %1 (--set KEY=VALUE | --get KEY | --recall NAME)... [--device=NAME]
Mischpult für den AC97-Codec einer SoundBlaster-Live!-Karte.

Nur das erste Argument zählt, in beliebiger Schreibweise, auch mitten im Wort:
  HIDE       das Fenster eine Sekunde nach dem Start im Infobereich verbergen
  EXIT       den letzten Mixer-Snapshot in den Codec laden, ihn speichern und
             eine Sekunde nach dem Start enden (ohne Anzeige, wenn keine da ist)
  HIDEEXIT   beides
  --device=NAME  die Karte, die gesteuert wird: auto, emulated oder ein ALSA-
             Gerätename wie hw:0 (Vorgabe: [Card] Device= in Orvalo.INI,
             sonst auto)
  --own-mixer=on|off  den Mixer der Karte Orvalo überlassen (WirePlumbers
             Soft-Mixer-Regel je Karte) oder dem Soundserver zurückgeben,
             und enden
  -h, --help diesen Text ausgeben
  --version  die Version ausgeben
</translation>
    </message>
</context>
<context>
    <name>app::DeskBus</name>
    <message>
        <source>could not load the snapshot %1</source>
        <translation>der Snapshot %1 konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>no snapshot (.ovs) among the files to open</source>
        <translation>kein Snapshot (.ovs) unter den zu öffnenden Dateien</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a script: Run takes --set, --get and --recall</source>
        <translation>&apos;%1&apos; ist kein Skript: Run nimmt --set, --get und --recall</translation>
    </message>
    <message>
        <source>no action &apos;%1&apos; with %2 parameters (recall takes a name, hide none)</source>
        <translation>keine Aktion &apos;%1&apos; mit %2 Parametern (recall erwartet einen Namen, hide keinen)</translation>
    </message>
</context>
<context>
    <name>app::DisplayConnection</name>
    <message>
        <source>no display to show the desk on (DISPLAY and WAYLAND_DISPLAY name none that can be opened); EXIT and scripts run without one</source>
        <translation>keine Anzeige, auf der das Mischpult erscheinen kann (DISPLAY und WAYLAND_DISPLAY nennen keine, die sich öffnen lässt); EXIT und Skripte laufen ohne</translation>
    </message>
</context>
<context>
    <name>app::ExceptionGuard</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>app::OscOption</name>
    <message>
        <source>--osc takes on or off</source>
        <translation>--osc nimmt on oder off</translation>
    </message>
    <message>
        <source>OSC is on</source>
        <translation>OSC ist an</translation>
    </message>
    <message>
        <source>OSC is off</source>
        <translation>OSC ist aus</translation>
    </message>
    <message>
        <source>the settings file cannot be written</source>
        <translation>die Einstellungsdatei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>OSC is on from the next start</source>
        <translation>OSC ist ab dem nächsten Start an</translation>
    </message>
    <message>
        <source>OSC is off from the next start</source>
        <translation>OSC ist ab dem nächsten Start aus</translation>
    </message>
    <message>
        <source>  --osc=on|off  listen for OSC on UDP or stop: the running desk&apos;s,
             else from the next start
</source>
        <translation>  --osc=on|off  OSC über UDP empfangen oder beenden: beim laufenden Mischpult,
             sonst ab dem nächsten Start
</translation>
    </message>
</context>
<context>
    <name>app::OwnMixerOption</name>
    <message>
        <source>--own-mixer takes on or off</source>
        <translation>--own-mixer erwartet on oder off</translation>
    </message>
</context>
<context>
    <name>app::RemoteOption</name>
    <message>
        <source>Orvalo: --remote takes on or off (or use --remote-link, --remote-forget)</source>
        <translation>Orvalo: --remote nimmt on oder off (oder --remote-link, --remote-forget)</translation>
    </message>
    <message>
        <source>Orvalo: no desk runs with the remote on</source>
        <translation>Orvalo: kein Pult läuft mit eingeschalteter Fernbedienung</translation>
    </message>
    <message>
        <source>Orvalo: could not write %1</source>
        <translation>Orvalo: %1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>every paired device is revoked</source>
        <translation>jedes gekoppelte Gerät ist entkoppelt</translation>
    </message>
    <message>
        <source>the remote is on from the next start</source>
        <translation>die Fernbedienung ist ab dem nächsten Start an</translation>
    </message>
    <message>
        <source>the remote is off</source>
        <translation>die Fernbedienung ist aus</translation>
    </message>
    <message>
        <source>the remote is on at %1</source>
        <translation>die Fernbedienung ist an unter %1</translation>
    </message>
    <message>
        <source>the desk&apos;s remote is off (orvalo --remote=on turns it on)</source>
        <translation>die Fernbedienung des Pults ist aus (orvalo --remote=on schaltet sie ein)</translation>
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
Die Web-Fernbedienung (siehe Datei &gt; Fernbedienung...):
  --remote=on|off  die Fernbedienung des laufenden Pults ein- oder ausschalten
             oder für den nächsten Start speichern
  --remote-link    einen einmaligen Kopplungslink für ein Gerät ausgeben
  --remote-forget  jedes gekoppelte Gerät entkoppeln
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
Das Mischpult aus einem Skript oder per Tastenkürzel steuern (das laufende
Mischpult, sonst das letzte ohne Fenster, danach wieder als Last.ovs
gespeichert):
  --set KEY=VALUE  einen Regler setzen; mehrfach möglich, der Reihe nach. VALUE
             in den Einheiten, die ein Snapshot speichert (die Stufe eines
             Faders, Panorama -30..30 gerade, 0 oder 1 für einen Schalter, 0..3
             für 3D), +N oder -N zum Verschieben (Panorama immer absolut) oder
             der Pegel eines Faders, z. B. -9dB
  --get KEY  den Wert eines Reglers ausgeben
  --recall NAME  NAME.ovs aus dem Arbeitsordner laden
  Eine fehlerhafte Eingabe schreibt eine Zeile auf die Standardfehlerausgabe,
  ändert nichts und endet mit Status 2.
Schlüssel (KEY):
</translation>
    </message>
    <message>
        <source>%1 takes KEY=VALUE, not &apos;%2&apos;</source>
        <translation>%1 erwartet KEY=VALUE, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 needs KEY=VALUE</source>
        <translation>%1 braucht KEY=VALUE</translation>
    </message>
    <message>
        <source>%1 needs a KEY</source>
        <translation>%1 braucht einen Schlüssel (KEY)</translation>
    </message>
    <message>
        <source>%1 needs a snapshot&apos;s NAME</source>
        <translation>%1 braucht den Namen (NAME) eines Snapshots</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot go with --set, --get or --recall</source>
        <translation>&apos;%1&apos; lässt sich nicht mit --set, --get oder --recall kombinieren</translation>
    </message>
    <message>
        <source>a desk is running, but without a session bus it cannot be reached; nothing changed</source>
        <translation>ein Mischpult läuft, ist aber ohne Sitzungsbus nicht erreichbar; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (orvalo --help lists them)</source>
        <translation>unbekannte Option &apos;%1&apos; (orvalo --help listet sie auf)</translation>
    </message>
    <message>
        <source>a desk is running, but it did not answer on the session bus in time; nothing changed</source>
        <translation>ein Mischpult läuft, hat aber nicht rechtzeitig auf dem Sitzungsbus geantwortet; es wurde nichts geändert</translation>
    </message>
</context>
<context>
    <name>console::CardMenu</name>
    <message>
        <source>Emulated card</source>
        <translation>Emulierte Karte</translation>
    </message>
    <message>
        <source>Orvalo &amp;Owns the Mixer</source>
        <translation>Orvalo &amp;steuert den Mixer allein</translation>
    </message>
    <message>
        <source>WARNING: Orvalo will own the card&apos;s mixer: the desktop&apos;s volume becomes a software gain in front of the card, and the desk alone sets the codec. WirePlumber restarts to apply it. Continue?</source>
        <translation>WARNUNG: Orvalo übernimmt den Mixer der Karte: Die Lautstärke des Desktops wird zu einer Software-Verstärkung vor der Karte, und allein das Mischpult stellt den Codec ein. WirePlumber startet neu, um das anzuwenden. Fortfahren?</translation>
    </message>
</context>
<context>
    <name>console::ClientLinks</name>
    <message>
        <source>OSC cannot listen on %1 port %2: %3</source>
        <translation>OSC kann nicht auf %1 Port %2 empfangen: %3</translation>
    </message>
</context>
<context>
    <name>console::CardRun</name>
    <message>
        <source>emulated card</source>
        <translation>emulierte Karte</translation>
    </message>
</context>
<context>
    <name>console::DeskSession</name>
    <message>
        <source>ERROR: Could not activate AC97 mixer?</source>
        <translation>FEHLER: Der AC97-Mixer konnte nicht aktiviert werden?</translation>
    </message>
    <message>
        <source>ERROR: Could not open the card %1, so this run drives the emulated card and keeps Last.ovs as %1 left it; choose a card in the Card menu?</source>
        <translation>FEHLER: Die Karte %1 konnte nicht geöffnet werden, daher steuert dieser Lauf die emulierte Karte und lässt Last.ovs, wie %1 es hinterlassen hat; wählen Sie eine Karte im Menü Karte?</translation>
    </message>
</context>
<context>
    <name>console::SnapshotFiles</name>
    <message>
        <source>Snapshots (*.ovs)</source>
        <translation>Snapshots (*.ovs)</translation>
    </message>
    <message>
        <source>ERROR: Could not load the default snapshot (Default.ovs)?</source>
        <translation>FEHLER: Der Standard-Snapshot (Default.ovs) konnte nicht geladen werden?</translation>
    </message>
    <message>
        <source>Open Snapshot</source>
        <translation>Snapshot öffnen</translation>
    </message>
    <message>
        <source>ERROR: Could not load the snapshot?</source>
        <translation>FEHLER: Der Snapshot konnte nicht geladen werden?</translation>
    </message>
    <message>
        <source>ERROR: Could not save the snapshot?</source>
        <translation>FEHLER: Der Snapshot konnte nicht gespeichert werden?</translation>
    </message>
    <message>
        <source>ERROR: Could not save the snapshot: %1 is a symbolic link made by another user?</source>
        <translation>FEHLER: Der Snapshot konnte nicht gespeichert werden: %1 ist ein symbolischer Link eines anderen Benutzers?</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Snapshot speichern</translation>
    </message>
    <message>
        <source>ERROR: Could not load the last mixer snapshot (Last.ovs) or even the default snapshot (Default.ovs)?</source>
        <translation>FEHLER: Weder der letzte Mixer-Snapshot (Last.ovs) noch der Standard-Snapshot (Default.ovs) konnte geladen werden?</translation>
    </message>
    <message>
        <source>ERROR: Could not save the current mixer snapshot (Last.ovs)?</source>
        <translation>FEHLER: Der aktuelle Mixer-Snapshot (Last.ovs) konnte nicht gespeichert werden?</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>%1 laden</translation>
    </message>
</context>
<context>
    <name>console::EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
</context>
<context>
    <name>console::MixerOwner</name>
    <message>
        <source>Orvalo owns the mixer of %1; WirePlumber restarted</source>
        <translation>Orvalo steuert den Mixer von %1 jetzt allein; WirePlumber wurde neu gestartet</translation>
    </message>
    <message>
        <source>Orvalo owns the mixer of %1; the next login applies it</source>
        <translation>Orvalo steuert den Mixer von %1 jetzt allein; das gilt ab der nächsten Anmeldung</translation>
    </message>
    <message>
        <source>the sound server owns the mixer of %1 again; WirePlumber restarted</source>
        <translation>der Soundserver steuert den Mixer von %1 wieder; WirePlumber wurde neu gestartet</translation>
    </message>
    <message>
        <source>the sound server owns the mixer of %1 again; the next login applies it</source>
        <translation>der Soundserver steuert den Mixer von %1 wieder; das gilt ab der nächsten Anmeldung</translation>
    </message>
    <message>
        <source>the sound server already owns the mixer of %1</source>
        <translation>der Soundserver steuert den Mixer von %1 bereits</translation>
    </message>
    <message>
        <source>the card is not a kernel sound card, so no sound server shares its mixer; nothing was changed</source>
        <translation>die Karte ist keine Soundkarte des Kernels, also nutzt kein Soundserver ihren Mixer mit; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>PulseAudio has no per-card rule that leaves the mixer to Orvalo; nothing was changed</source>
        <translation>PulseAudio kennt keine Regel je Karte, die Orvalo den Mixer überlässt; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>the card&apos;s bus path is unknown, so no rule can name it; nothing was changed</source>
        <translation>der Buspfad der Karte ist unbekannt, also kann keine Regel sie benennen; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>WirePlumber was not found; nothing was changed</source>
        <translation>WirePlumber wurde nicht gefunden; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>WirePlumber&apos;s rule could not be written to %1</source>
        <translation>die Regel für WirePlumber konnte nicht nach %1 geschrieben werden</translation>
    </message>
    <message>
        <source>Orvalo&apos;s WirePlumber rule could not be removed: %1</source>
        <translation>die WirePlumber-Regel von Orvalo konnte nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>ERROR: %1?</source>
        <translation>FEHLER: %1?</translation>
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
        <translation>OSC &amp;empfangen</translation>
    </message>
    <message>
        <source>&amp;Allow</source>
        <translation>&amp;Zulassen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>Senders heard from other computers</source>
        <translation>Von anderen Computern gehörte Absender</translation>
    </message>
    <message>
        <source>Allowed senders</source>
        <translation>Zugelassene Absender</translation>
    </message>
    <message>
        <source>Senders heard from other computers:</source>
        <translation>Von anderen Computern gehörte Absender:</translation>
    </message>
    <message>
        <source>Allowed senders:</source>
        <translation>Zugelassene Absender:</translation>
    </message>
    <message>
        <source>Address %1, UDP port %2</source>
        <translation>Adresse %1, UDP-Port %2</translation>
    </message>
</context>
<context>
    <name>console::RemoteWindow</name>
    <message>
        <source>Remote Control</source>
        <translation>Fernbedienung</translation>
    </message>
    <message>
        <source>Let phones and tablets control the desk in a web browser</source>
        <translation>Telefone und Tablets das Pult im Webbrowser steuern lassen</translation>
    </message>
    <message>
        <source>This computer only (%1)</source>
        <translation>Nur dieser Computer (%1)</translation>
    </message>
    <message>
        <source>The network at %1</source>
        <translation>Das Netzwerk unter %1</translation>
    </message>
    <message>
        <source>Every device on that network can open the page; only a device you pair can use the desk.</source>
        <translation>Jedes Gerät in diesem Netzwerk kann die Seite öffnen; nur ein gekoppeltes Gerät kann das Pult bedienen.</translation>
    </message>
    <message>
        <source>&amp;Pair a Device</source>
        <translation>Gerät &amp;koppeln</translation>
    </message>
    <message>
        <source>Pairing link as a QR code</source>
        <translation>Kopplungslink als QR-Code</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Zuletzt gesehen</translation>
    </message>
    <message>
        <source>&amp;Revoke</source>
        <translation>&amp;Entkoppeln</translation>
    </message>
    <message>
        <source>Listen on:</source>
        <translation>Lauschen auf:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Seite:</translation>
    </message>
    <message>
        <source>Paired devices:</source>
        <translation>Gekoppelte Geräte:</translation>
    </message>
    <message>
        <source>Off: nothing listens.</source>
        <translation>Aus: nichts lauscht.</translation>
    </message>
    <message>
        <source>Scan the code, or open %1 and type %2. It works once, for five minutes.</source>
        <translation>Scannen Sie den Code oder öffnen Sie %1 und geben Sie %2 ein. Er gilt einmal, fünf Minuten lang.</translation>
    </message>
    <message>
        <source>&amp;Remote Control...</source>
        <translation>&amp;Fernbedienung...</translation>
    </message>
</context>
<context>
    <name>console::ScriptedDesk</name>
    <message>
        <source>&apos;%1&apos; is not a snapshot name (a name without a path or ..)</source>
        <translation>&apos;%1&apos; ist kein Snapshot-Name (ein Name ohne Pfad und ohne ..)</translation>
    </message>
    <message>
        <source>no snapshot &apos;%1&apos; in %2</source>
        <translation>kein Snapshot &apos;%1&apos; in %2</translation>
    </message>
    <message>
        <source>could not load the snapshot &apos;%1&apos;</source>
        <translation>der Snapshot &apos;%1&apos; konnte nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>console::SnapshotsMenu</name>
    <message>
        <source>Save as New Snapshot</source>
        <translation>Als neuen Snapshot speichern</translation>
    </message>
    <message>
        <source>Name of the new snapshot:</source>
        <translation>Name des neuen Snapshots:</translation>
    </message>
    <message>
        <source>&amp;Snapshots</source>
        <translation>&amp;Snapshots</translation>
    </message>
    <message>
        <source>(No snapshots in the working folder)</source>
        <translation>(Keine Snapshots im Arbeitsordner)</translation>
    </message>
    <message>
        <source>Save as &amp;New Snapshot...</source>
        <translation>Als &amp;neuen Snapshot speichern...</translation>
    </message>
    <message>
        <source>ERROR: Could not save the snapshot?</source>
        <translation>FEHLER: Der Snapshot konnte nicht gespeichert werden?</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Der Name ist leer.</translation>
    </message>
    <message>
        <source>Last is the name of the desk&apos;s own snapshot.</source>
        <translation>Last ist der Name des eigenen Snapshots des Mischpults.</translation>
    </message>
    <message>
        <source>A name cannot contain / or \.</source>
        <translation>Ein Name darf weder / noch \ enthalten.</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;..&quot;.</source>
        <translation>Ein Name darf kein „..“ enthalten.</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the snapshot would be hidden.</source>
        <translation>Ein Name darf nicht mit einem Punkt beginnen: Der Snapshot wäre versteckt.</translation>
    </message>
    <message>
        <source>The name is too long for a file.</source>
        <translation>Der Name ist zu lang für eine Datei.</translation>
    </message>
    <message>
        <source>There is a snapshot named &quot;%1&quot; already.</source>
        <translation>Es gibt bereits einen Snapshot namens „%1“.</translation>
    </message>
</context>
<context>
    <name>console::StripLook</name>
    <message>
        <source>Line Pan</source>
        <translation>Panorama (Line)</translation>
    </message>
    <message>
        <source>Line Volume</source>
        <translation>Pegel (Line)</translation>
    </message>
    <message>
        <source>Mute Line Input</source>
        <translation>Line-Eingang stummschalten</translation>
    </message>
    <message>
        <source>Solo Line Input</source>
        <translation>Line-Eingang solo schalten</translation>
    </message>
    <message>
        <source>Set Line Record</source>
        <translation>Line als Aufnahmequelle wählen</translation>
    </message>
    <message>
        <source>CD Pan</source>
        <translation>Panorama (CD)</translation>
    </message>
    <message>
        <source>CD Volume</source>
        <translation>Pegel (CD)</translation>
    </message>
    <message>
        <source>Mute CD Input</source>
        <translation>CD-Eingang stummschalten</translation>
    </message>
    <message>
        <source>Solo CD Input</source>
        <translation>CD-Eingang solo schalten</translation>
    </message>
    <message>
        <source>Set CD Record</source>
        <translation>CD als Aufnahmequelle wählen</translation>
    </message>
    <message>
        <source>Aux Pan</source>
        <translation>Panorama (Aux)</translation>
    </message>
    <message>
        <source>Aux Volume</source>
        <translation>Pegel (Aux)</translation>
    </message>
    <message>
        <source>Mute Aux Input</source>
        <translation>Aux-Eingang stummschalten</translation>
    </message>
    <message>
        <source>Solo Aux Input</source>
        <translation>Aux-Eingang solo schalten</translation>
    </message>
    <message>
        <source>Set Aux Record</source>
        <translation>Aux als Aufnahmequelle wählen</translation>
    </message>
    <message>
        <source>Video Pan</source>
        <translation>Panorama (Video)</translation>
    </message>
    <message>
        <source>Video Volume</source>
        <translation>Pegel (Video)</translation>
    </message>
    <message>
        <source>Mute Video Input</source>
        <translation>Video-Eingang stummschalten</translation>
    </message>
    <message>
        <source>Solo Video Input</source>
        <translation>Video-Eingang solo schalten</translation>
    </message>
    <message>
        <source>Set Video Record</source>
        <translation>Video als Aufnahmequelle wählen</translation>
    </message>
    <message>
        <source>Mic Volume</source>
        <translation>Pegel (Mic)</translation>
    </message>
    <message>
        <source>Mute Mic Input</source>
        <translation>Mic-Eingang stummschalten</translation>
    </message>
    <message>
        <source>Solo Mic Input</source>
        <translation>Mic-Eingang solo schalten</translation>
    </message>
    <message>
        <source>Set MIC Record</source>
        <translation>Mic als Aufnahmequelle wählen</translation>
    </message>
    <message>
        <source>Emu Out Pan</source>
        <translation>Panorama (Emu Out)</translation>
    </message>
    <message>
        <source>Emu Out Volume</source>
        <translation>Pegel (Emu Out)</translation>
    </message>
    <message>
        <source>Mute Emu PCM Output</source>
        <translation>PCM-Ausgang (Emu Out) stummschalten</translation>
    </message>
    <message>
        <source>Solo Emu PCM Output</source>
        <translation>PCM-Ausgang (Emu Out) solo schalten</translation>
    </message>
    <message>
        <source>Emu In Pan</source>
        <translation>Panorama (Emu In)</translation>
    </message>
    <message>
        <source>Emu In Volume</source>
        <translation>Pegel (Emu In)</translation>
    </message>
    <message>
        <source>Mute Emu Input</source>
        <translation>Aufnahme (Emu In) stummschalten</translation>
    </message>
    <message>
        <source>Master Pan</source>
        <translation>Panorama (Line Out)</translation>
    </message>
    <message>
        <source>Master Volume</source>
        <translation>Pegel (Line Out)</translation>
    </message>
    <message>
        <source>Mute Master Line Out</source>
        <translation>Summenausgang (Line Out) stummschalten</translation>
    </message>
    <message>
        <source>Set MIC Input</source>
        <translation>Mikrofoneingang wählen</translation>
    </message>
    <message>
        <source>Set Mic +20db Boost</source>
        <translation>Mikrofonverstärkung +20 dB schalten</translation>
    </message>
    <message>
        <source>Set Emu In to Emu Out loopback mode</source>
        <translation>Emu In auf Emu Out durchschleifen (Loopback)</translation>
    </message>
    <message>
        <source>Set Stereo Mix Record</source>
        <translation>Stereo-Summe als Aufnahmequelle wählen</translation>
    </message>
    <message>
        <source>Set Mono Mix Record</source>
        <translation>Mono-Summe als Aufnahmequelle wählen</translation>
    </message>
    <message>
        <source>Set 3D Mode</source>
        <translation>3D-Modus wählen</translation>
    </message>
</context>
<context>
    <name>console::StripView</name>
    <message>
        <source>%1 pan</source>
        <translation>Panorama %1</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Pegel %1</translation>
    </message>
    <message>
        <source>%1 mute</source>
        <translation>Stummschaltung %1</translation>
    </message>
    <message>
        <source>%1 solo</source>
        <translation>Solo %1</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>Aufnahme %1</translation>
    </message>
    <message>
        <source>%1 boost</source>
        <translation>Verstärkung %1</translation>
    </message>
    <message>
        <source>Mic input: MIC 2</source>
        <translation>Mikrofoneingang: MIC 2</translation>
    </message>
    <message>
        <source>Mic input: MIC 1</source>
        <translation>Mikrofoneingang: MIC 1</translation>
    </message>
    <message>
        <source>Emu In to Emu Out loopback</source>
        <translation>Schleife von Emu In nach Emu Out</translation>
    </message>
    <message>
        <source>Stereo mix record</source>
        <translation>Stereo-Summe aufnehmen</translation>
    </message>
    <message>
        <source>Mono mix record</source>
        <translation>Mono-Summe aufnehmen</translation>
    </message>
    <message>
        <source>3D mode: Off</source>
        <translation>3D-Modus: Aus</translation>
    </message>
    <message>
        <source>3D mode: Low</source>
        <translation>3D-Modus: Niedrig</translation>
    </message>
    <message>
        <source>3D mode: Mid</source>
        <translation>3D-Modus: Mittel</translation>
    </message>
    <message>
        <source>3D mode: Hi</source>
        <translation>3D-Modus: Hoch</translation>
    </message>
</context>
<context>
    <name>console::SurfaceLearn</name>
    <message>
        <source>MIDI Learn</source>
        <translation>MIDI-Lernen</translation>
    </message>
    <message>
        <source>Forget MIDI</source>
        <translation>MIDI-Zuordnung löschen</translation>
    </message>
</context>
<context>
    <name>desk::Controls</name>
    <message>
        <source>&apos;%1&apos; is not a value for %2 (an even pan from %3 to %4)</source>
        <translation>&apos;%1&apos; ist kein Wert für %2 (ein gerades Panorama von %3 bis %4)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a value for %2 (%3 to %4, +N or -N or a level in dB)</source>
        <translation>&apos;%1&apos; ist kein Wert für %2 (%3 bis %4, +N oder -N oder ein Pegel in dB)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a value for %2 (%3 to %4, +N or -N)</source>
        <translation>&apos;%1&apos; ist kein Wert für %2 (%3 bis %4, +N oder -N)</translation>
    </message>
    <message>
        <source>%1 is out of range for %2 (an even pan from %3 to %4)</source>
        <translation>%1 liegt außerhalb des Bereichs von %2 (ein gerades Panorama von %3 bis %4)</translation>
    </message>
    <message>
        <source>%1 is out of range for %2 (%3 to %4)</source>
        <translation>%1 liegt außerhalb des Bereichs von %2 (%3 bis %4)</translation>
    </message>
    <message>
        <source>unknown control &apos;%1&apos; (orvalo --help lists them)</source>
        <translation>unbekannter Regler &apos;%1&apos; (orvalo --help listet sie auf)</translation>
    </message>
    <message>
        <source>%1 is out of range for %2 (%3 dB to %4 dB)</source>
        <translation>%1 liegt außerhalb des Bereichs von %2 (%3 dB bis %4 dB)</translation>
    </message>
</context>
<context>
    <name>desk::History</name>
    <message>
        <source>Outside change</source>
        <translation>Änderung von außen</translation>
    </message>
    <message>
        <source>Mic boost</source>
        <translation>Mikrofonverstärkung</translation>
    </message>
    <message>
        <source>Mic input</source>
        <translation>Mikrofoneingang</translation>
    </message>
    <message>
        <source>In-2-Out</source>
        <translation>In-2-Out</translation>
    </message>
    <message>
        <source>Record source</source>
        <translation>Aufnahmequelle</translation>
    </message>
    <message>
        <source>3D mode</source>
        <translation>3D-Modus</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>Pegel %1</translation>
    </message>
    <message>
        <source>%1 pan</source>
        <translation>Panorama %1</translation>
    </message>
    <message>
        <source>%1 mute</source>
        <translation>Stummschaltung %1</translation>
    </message>
    <message>
        <source>Solo %1</source>
        <translation>Solo %1</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>%1 umbenennen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Orvalo: a desk is already running; nothing restored</source>
        <translation>Orvalo: Ein Mischpult läuft bereits; nichts wiederhergestellt</translation>
    </message>
    <message>
        <source>Orvalo: a desk is already running, but it did not answer; nothing shown</source>
        <translation>Orvalo: Ein Mischpult läuft bereits, hat aber nicht geantwortet; nichts gezeigt</translation>
    </message>
</context>
<context>
    <name>remote::DeskRemote</name>
    <message>
        <source>nothing to set</source>
        <translation>nichts zu setzen</translation>
    </message>
</context>
<context>
    <name>remote::RemoteControl</name>
    <message>
        <source>the remote&apos;s module is missing: %1</source>
        <translation>das Modul der Fernbedienung fehlt: %1</translation>
    </message>
    <message>
        <source>cannot listen on %1 port %2: %3</source>
        <translation>kann nicht auf %1 Port %2 lauschen: %3</translation>
    </message>
</context>
<context>
    <name>shell::DeskTray</name>
    <message>
        <source>muted</source>
        <translation>stumm</translation>
    </message>
    <message>
        <source>Orvalo: %1 - Line Out %2</source>
        <translation>Orvalo: %1 - Line Out %2</translation>
    </message>
</context>
<context>
    <name>widgets::Knob</name>
    <message>
        <source>centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>left %1 %</source>
        <translation>links %1 %</translation>
    </message>
    <message>
        <source>right %1 %</source>
        <translation>rechts %1 %</translation>
    </message>
</context>
</TS>
