<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Ac97</name>
    <message>
        <source>FATAL: AC97 Codec not ready?</source>
        <translation>ERROR GRAVE: ¿El códec AC97 no está listo?</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>By the Orvalo authors.</source>
        <translation>Por los autores de Orvalo.</translation>
    </message>
    <message>
        <source>Made for the AC97 codec of a Creative</source>
        <translation>Hecho para el códec AC97 de una tarjeta</translation>
    </message>
    <message>
        <source>SoundBlaster Live! card.</source>
        <translation>Creative SoundBlaster Live!.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Drives: %1</source>
        <translation>Controla: %1</translation>
    </message>
    <message>
        <source>The card has no control for: %1</source>
        <translation>La tarjeta no tiene control para: %1</translation>
    </message>
    <message>
        <source>Mixer shared with: %1</source>
        <translation>Mezclador compartido con: %1</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>WARNING: This could cause a feedback loop, continue?</source>
        <translation>AVISO: Esto podría provocar un bucle de realimentación. ¿Continuar?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Load &amp;Default Snapshot</source>
        <translation>Cargar instantánea &amp;predeterminada</translation>
    </message>
    <message>
        <source>&amp;Open Snapshot...</source>
        <translation>&amp;Abrir instantánea...</translation>
    </message>
    <message>
        <source>&amp;Save Snapshot</source>
        <translation>&amp;Guardar instantánea</translation>
    </message>
    <message>
        <source>Save Snapshot &amp;As...</source>
        <translation>Guardar instantánea &amp;como...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About Orvalo...</source>
        <translation>&amp;Acerca de Orvalo...</translation>
    </message>
    <message>
        <source>&amp;Card</source>
        <translation>&amp;Tarjeta</translation>
    </message>
    <message>
        <source>Strip name</source>
        <translation>Nombre del canal</translation>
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
        <translation>Uso: %1 [HIDE | EXIT | HIDEEXIT] [--device=NAME]
     %1 --own-mixer=on|off [--device=NAME]
     %1 (--set KEY=VALUE | --get KEY | --recall NAME)... [--device=NAME]
Consola de mezcla para el códec AC97 de una tarjeta SoundBlaster Live!.

Solo cuenta el primer argumento, en mayúsculas o minúsculas, en cualquier
parte de la palabra:
  HIDE       oculta la ventana en el área de notificación un segundo después
             de arrancar
  EXIT       carga la última instantánea del mezclador en el códec, la guarda
             y termina un segundo después de arrancar (sin pantalla cuando no
             hay ninguna)
  HIDEEXIT   ambas cosas
  --device=NAME  la tarjeta que se controla: auto, emulated o un nombre de
             control ALSA como hw:0 (por defecto: [Card] Device= de
             Orvalo.INI; si no, auto)
  --own-mixer=on|off  cede el mezclador de la tarjeta a Orvalo (regla soft-mixer
             de WirePlumber por tarjeta) o lo devuelve al servidor de sonido,
             y termina
  -h, --help muestra este texto
  --version  muestra la versión
</translation>
    </message>
</context>
<context>
    <name>app::DeskBus</name>
    <message>
        <source>could not load the snapshot %1</source>
        <translation>no se pudo cargar la instantánea %1</translation>
    </message>
    <message>
        <source>no snapshot (.ovs) among the files to open</source>
        <translation>no hay ninguna instantánea (.ovs) entre los archivos que se van a abrir</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a script: Run takes --set, --get and --recall</source>
        <translation>&apos;%1&apos; no es un script: Run admite --set, --get y --recall</translation>
    </message>
    <message>
        <source>no action &apos;%1&apos; with %2 parameters (recall takes a name, hide none)</source>
        <translation>no hay ninguna acción &apos;%1&apos; con %2 parámetros (recall espera un nombre; hide, ninguno)</translation>
    </message>
</context>
<context>
    <name>app::DisplayConnection</name>
    <message>
        <source>no display to show the desk on (DISPLAY and WAYLAND_DISPLAY name none that can be opened); EXIT and scripts run without one</source>
        <translation>no hay ninguna pantalla donde mostrar la consola (DISPLAY y WAYLAND_DISPLAY no nombran ninguna que se pueda abrir); EXIT y los scripts funcionan sin ella</translation>
    </message>
</context>
<context>
    <name>app::ExceptionGuard</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se produjo un error desconocido.</translation>
    </message>
</context>
<context>
    <name>app::OscOption</name>
    <message>
        <source>--osc takes on or off</source>
        <translation>--osc admite on u off</translation>
    </message>
    <message>
        <source>OSC is on</source>
        <translation>OSC está activado</translation>
    </message>
    <message>
        <source>OSC is off</source>
        <translation>OSC está desactivado</translation>
    </message>
    <message>
        <source>the settings file cannot be written</source>
        <translation>no se puede escribir el archivo de ajustes</translation>
    </message>
    <message>
        <source>OSC is on from the next start</source>
        <translation>OSC está activado a partir del próximo inicio</translation>
    </message>
    <message>
        <source>OSC is off from the next start</source>
        <translation>OSC está desactivado a partir del próximo inicio</translation>
    </message>
    <message>
        <source>  --osc=on|off  listen for OSC on UDP or stop: the running desk&apos;s,
             else from the next start
</source>
        <translation>  --osc=on|off  escuchar OSC por UDP o dejar de hacerlo: la consola en marcha,
             si no, a partir del próximo inicio
</translation>
    </message>
</context>
<context>
    <name>app::OwnMixerOption</name>
    <message>
        <source>--own-mixer takes on or off</source>
        <translation>--own-mixer espera on u off</translation>
    </message>
</context>
<context>
    <name>app::RemoteOption</name>
    <message>
        <source>Orvalo: --remote takes on or off (or use --remote-link, --remote-forget)</source>
        <translation>Orvalo: --remote admite on u off (o use --remote-link, --remote-forget)</translation>
    </message>
    <message>
        <source>Orvalo: no desk runs with the remote on</source>
        <translation>Orvalo: no hay ninguna mesa en marcha con el control remoto activado</translation>
    </message>
    <message>
        <source>Orvalo: could not write %1</source>
        <translation>Orvalo: no se pudo escribir %1</translation>
    </message>
    <message>
        <source>every paired device is revoked</source>
        <translation>todos los dispositivos emparejados están revocados</translation>
    </message>
    <message>
        <source>the remote is on from the next start</source>
        <translation>el control remoto estará activado desde el próximo inicio</translation>
    </message>
    <message>
        <source>the remote is off</source>
        <translation>el control remoto está desactivado</translation>
    </message>
    <message>
        <source>the remote is on at %1</source>
        <translation>el control remoto está activado en %1</translation>
    </message>
    <message>
        <source>the desk&apos;s remote is off (orvalo --remote=on turns it on)</source>
        <translation>el control remoto de la mesa está desactivado (orvalo --remote=on lo activa)</translation>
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
El control remoto web (véase Archivo &gt; Control remoto...):
  --remote=on|off  activar o desactivar el control remoto de la mesa en marcha,
             o guardarlo para el próximo inicio
  --remote-link    mostrar un enlace de emparejamiento de un solo uso para un
             dispositivo
  --remote-forget  revocar todos los dispositivos emparejados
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
Controlar la consola desde un script o un atajo de teclado (la consola abierta;
si no, la última consola sin ventana, guardada de nuevo como Last.ovs):
  --set KEY=VALUE  ajusta un control; se puede repetir, en orden. VALUE va en
             las unidades de una instantánea (el paso de un fader, un panorama
             par de -30 a 30, 0 o 1 para un interruptor, 0 a 3 para el 3D), +N o
             -N para moverlo (el panorama siempre es absoluto), o el nivel de un
             fader, por ejemplo -9dB
  --get KEY  muestra el valor de un control
  --recall NAME  carga NAME.ovs desde la carpeta de trabajo
  Una entrada errónea escribe una línea en la salida de error, no cambia nada y
  termina con el código 2.
Claves (KEY):
</translation>
    </message>
    <message>
        <source>%1 takes KEY=VALUE, not &apos;%2&apos;</source>
        <translation>%1 espera KEY=VALUE, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 needs KEY=VALUE</source>
        <translation>%1 necesita KEY=VALUE</translation>
    </message>
    <message>
        <source>%1 needs a KEY</source>
        <translation>%1 necesita una clave (KEY)</translation>
    </message>
    <message>
        <source>%1 needs a snapshot&apos;s NAME</source>
        <translation>%1 necesita el nombre (NAME) de una instantánea</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot go with --set, --get or --recall</source>
        <translation>&apos;%1&apos; no se puede combinar con --set, --get o --recall</translation>
    </message>
    <message>
        <source>a desk is running, but without a session bus it cannot be reached; nothing changed</source>
        <translation>hay una consola en marcha, pero sin bus de sesión no se puede llegar a ella; no se ha cambiado nada</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (orvalo --help lists them)</source>
        <translation>opción desconocida &apos;%1&apos; (orvalo --help las enumera)</translation>
    </message>
    <message>
        <source>a desk is running, but it did not answer on the session bus in time; nothing changed</source>
        <translation>hay una consola en marcha, pero no ha respondido a tiempo en el bus de sesión; no se ha cambiado nada</translation>
    </message>
</context>
<context>
    <name>console::CardMenu</name>
    <message>
        <source>Emulated card</source>
        <translation>Tarjeta emulada</translation>
    </message>
    <message>
        <source>Orvalo &amp;Owns the Mixer</source>
        <translation>Orvalo &amp;controla el mezclador</translation>
    </message>
    <message>
        <source>WARNING: Orvalo will own the card&apos;s mixer: the desktop&apos;s volume becomes a software gain in front of the card, and the desk alone sets the codec. WirePlumber restarts to apply it. Continue?</source>
        <translation>AVISO: Orvalo se quedará con el mezclador de la tarjeta: el volumen del escritorio pasa a ser una ganancia por software delante de la tarjeta, y solo la consola ajusta el códec. WirePlumber se reinicia para aplicarlo. ¿Continuar?</translation>
    </message>
</context>
<context>
    <name>console::ClientLinks</name>
    <message>
        <source>OSC cannot listen on %1 port %2: %3</source>
        <translation>OSC no puede escuchar en %1 puerto %2: %3</translation>
    </message>
</context>
<context>
    <name>console::CardRun</name>
    <message>
        <source>emulated card</source>
        <translation>tarjeta emulada</translation>
    </message>
</context>
<context>
    <name>console::DeskSession</name>
    <message>
        <source>ERROR: Could not activate AC97 mixer?</source>
        <translation>ERROR: ¿No se pudo activar el mezclador AC97?</translation>
    </message>
    <message>
        <source>ERROR: Could not open the card %1, so this run drives the emulated card and keeps Last.ovs as %1 left it; choose a card in the Card menu?</source>
        <translation>ERROR: ¿No se pudo abrir la tarjeta %1, así que esta ejecución maneja la tarjeta emulada y deja Last.ovs como lo dejó %1; elija una tarjeta en el menú Tarjeta?</translation>
    </message>
</context>
<context>
    <name>console::SnapshotFiles</name>
    <message>
        <source>Snapshots (*.ovs)</source>
        <translation>Instantáneas (*.ovs)</translation>
    </message>
    <message>
        <source>ERROR: Could not load the default snapshot (Default.ovs)?</source>
        <translation>ERROR: ¿No se pudo cargar la instantánea predeterminada (Default.ovs)?</translation>
    </message>
    <message>
        <source>Open Snapshot</source>
        <translation>Abrir instantánea</translation>
    </message>
    <message>
        <source>ERROR: Could not load the snapshot?</source>
        <translation>ERROR: ¿No se pudo cargar la instantánea?</translation>
    </message>
    <message>
        <source>ERROR: Could not save the snapshot?</source>
        <translation>ERROR: ¿No se pudo guardar la instantánea?</translation>
    </message>
    <message>
        <source>ERROR: Could not save the snapshot: %1 is a symbolic link made by another user?</source>
        <translation>ERROR: No se pudo guardar la instantánea: ¿%1 es un enlace simbólico creado por otro usuario?</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Guardar instantánea</translation>
    </message>
    <message>
        <source>ERROR: Could not load the last mixer snapshot (Last.ovs) or even the default snapshot (Default.ovs)?</source>
        <translation>ERROR: ¿No se pudo cargar la última instantánea del mezclador (Last.ovs) ni siquiera la instantánea predeterminada (Default.ovs)?</translation>
    </message>
    <message>
        <source>ERROR: Could not save the current mixer snapshot (Last.ovs)?</source>
        <translation>ERROR: ¿No se pudo guardar la instantánea actual del mezclador (Last.ovs)?</translation>
    </message>
    <message>
        <source>Load %1</source>
        <translation>cargar %1</translation>
    </message>
</context>
<context>
    <name>console::EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
</context>
<context>
    <name>console::MixerOwner</name>
    <message>
        <source>Orvalo owns the mixer of %1; WirePlumber restarted</source>
        <translation>Orvalo controla el mezclador de %1; WirePlumber se ha reiniciado</translation>
    </message>
    <message>
        <source>Orvalo owns the mixer of %1; the next login applies it</source>
        <translation>Orvalo controla el mezclador de %1; se aplicará en el próximo inicio de sesión</translation>
    </message>
    <message>
        <source>the sound server owns the mixer of %1 again; WirePlumber restarted</source>
        <translation>el servidor de sonido vuelve a controlar el mezclador de %1; WirePlumber se ha reiniciado</translation>
    </message>
    <message>
        <source>the sound server owns the mixer of %1 again; the next login applies it</source>
        <translation>el servidor de sonido vuelve a controlar el mezclador de %1; se aplicará en el próximo inicio de sesión</translation>
    </message>
    <message>
        <source>the sound server already owns the mixer of %1</source>
        <translation>el servidor de sonido ya controla el mezclador de %1</translation>
    </message>
    <message>
        <source>the card is not a kernel sound card, so no sound server shares its mixer; nothing was changed</source>
        <translation>la tarjeta no es una tarjeta de sonido del núcleo, así que ningún servidor de sonido comparte su mezclador; no se ha cambiado nada</translation>
    </message>
    <message>
        <source>PulseAudio has no per-card rule that leaves the mixer to Orvalo; nothing was changed</source>
        <translation>PulseAudio no tiene ninguna regla por tarjeta que deje el mezclador a Orvalo; no se ha cambiado nada</translation>
    </message>
    <message>
        <source>the card&apos;s bus path is unknown, so no rule can name it; nothing was changed</source>
        <translation>se desconoce la ruta de bus de la tarjeta, así que ninguna regla puede nombrarla; no se ha cambiado nada</translation>
    </message>
    <message>
        <source>WirePlumber was not found; nothing was changed</source>
        <translation>no se encontró WirePlumber; no se ha cambiado nada</translation>
    </message>
    <message>
        <source>WirePlumber&apos;s rule could not be written to %1</source>
        <translation>no se pudo escribir la regla de WirePlumber en %1</translation>
    </message>
    <message>
        <source>Orvalo&apos;s WirePlumber rule could not be removed: %1</source>
        <translation>no se pudo eliminar la regla de WirePlumber de Orvalo: %1</translation>
    </message>
    <message>
        <source>ERROR: %1?</source>
        <translation>ERROR: ¿%1?</translation>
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
        <translation>&amp;Escuchar OSC</translation>
    </message>
    <message>
        <source>&amp;Allow</source>
        <translation>&amp;Permitir</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Senders heard from other computers</source>
        <translation>Remitentes oídos desde otros ordenadores</translation>
    </message>
    <message>
        <source>Allowed senders</source>
        <translation>Remitentes permitidos</translation>
    </message>
    <message>
        <source>Senders heard from other computers:</source>
        <translation>Remitentes oídos desde otros ordenadores:</translation>
    </message>
    <message>
        <source>Allowed senders:</source>
        <translation>Remitentes permitidos:</translation>
    </message>
    <message>
        <source>Address %1, UDP port %2</source>
        <translation>Dirección %1, puerto UDP %2</translation>
    </message>
</context>
<context>
    <name>console::RemoteWindow</name>
    <message>
        <source>Remote Control</source>
        <translation>Control remoto</translation>
    </message>
    <message>
        <source>Let phones and tablets control the desk in a web browser</source>
        <translation>Permitir que teléfonos y tabletas controlen la mesa en un navegador</translation>
    </message>
    <message>
        <source>This computer only (%1)</source>
        <translation>Solo este ordenador (%1)</translation>
    </message>
    <message>
        <source>The network at %1</source>
        <translation>La red en %1</translation>
    </message>
    <message>
        <source>Every device on that network can open the page; only a device you pair can use the desk.</source>
        <translation>Cualquier dispositivo de esa red puede abrir la página; solo un dispositivo emparejado puede usar la mesa.</translation>
    </message>
    <message>
        <source>&amp;Pair a Device</source>
        <translation>&amp;Emparejar un dispositivo</translation>
    </message>
    <message>
        <source>Pairing link as a QR code</source>
        <translation>Enlace de emparejamiento como código QR</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Visto por última vez</translation>
    </message>
    <message>
        <source>&amp;Revoke</source>
        <translation>&amp;Revocar</translation>
    </message>
    <message>
        <source>Listen on:</source>
        <translation>Escuchar en:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>Paired devices:</source>
        <translation>Dispositivos emparejados:</translation>
    </message>
    <message>
        <source>Off: nothing listens.</source>
        <translation>Desactivado: nada escucha.</translation>
    </message>
    <message>
        <source>Scan the code, or open %1 and type %2. It works once, for five minutes.</source>
        <translation>Escanee el código, o abra %1 y escriba %2. Sirve una vez, durante cinco minutos.</translation>
    </message>
    <message>
        <source>&amp;Remote Control...</source>
        <translation>Control &amp;remoto...</translation>
    </message>
</context>
<context>
    <name>console::ScriptedDesk</name>
    <message>
        <source>&apos;%1&apos; is not a snapshot name (a name without a path or ..)</source>
        <translation>&apos;%1&apos; no es un nombre de instantánea (un nombre sin ruta ni ..)</translation>
    </message>
    <message>
        <source>no snapshot &apos;%1&apos; in %2</source>
        <translation>no hay ninguna instantánea &apos;%1&apos; en %2</translation>
    </message>
    <message>
        <source>could not load the snapshot &apos;%1&apos;</source>
        <translation>no se pudo cargar la instantánea &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>console::SnapshotsMenu</name>
    <message>
        <source>Save as New Snapshot</source>
        <translation>Guardar como nueva instantánea</translation>
    </message>
    <message>
        <source>Name of the new snapshot:</source>
        <translation>Nombre de la nueva instantánea:</translation>
    </message>
    <message>
        <source>&amp;Snapshots</source>
        <translation>&amp;Instantáneas</translation>
    </message>
    <message>
        <source>(No snapshots in the working folder)</source>
        <translation>(No hay instantáneas en la carpeta de trabajo)</translation>
    </message>
    <message>
        <source>Save as &amp;New Snapshot...</source>
        <translation>Guardar como &amp;nueva instantánea...</translation>
    </message>
    <message>
        <source>ERROR: Could not save the snapshot?</source>
        <translation>ERROR: ¿No se pudo guardar la instantánea?</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>El nombre está vacío.</translation>
    </message>
    <message>
        <source>Last is the name of the desk&apos;s own snapshot.</source>
        <translation>Last es el nombre de la instantánea propia de la consola.</translation>
    </message>
    <message>
        <source>A name cannot contain / or \.</source>
        <translation>Un nombre no puede contener / ni \.</translation>
    </message>
    <message>
        <source>A name cannot contain &quot;..&quot;.</source>
        <translation>Un nombre no puede contener «..».</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the snapshot would be hidden.</source>
        <translation>Un nombre no puede empezar por un punto: la instantánea quedaría oculta.</translation>
    </message>
    <message>
        <source>The name is too long for a file.</source>
        <translation>El nombre es demasiado largo para un archivo.</translation>
    </message>
    <message>
        <source>There is a snapshot named &quot;%1&quot; already.</source>
        <translation>Ya hay una instantánea llamada «%1».</translation>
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
        <translation>Nivel (Line)</translation>
    </message>
    <message>
        <source>Mute Line Input</source>
        <translation>Silenciar la entrada Line</translation>
    </message>
    <message>
        <source>Solo Line Input</source>
        <translation>Entrada Line en solo</translation>
    </message>
    <message>
        <source>Set Line Record</source>
        <translation>Elegir Line como fuente de grabación</translation>
    </message>
    <message>
        <source>CD Pan</source>
        <translation>Panorama (CD)</translation>
    </message>
    <message>
        <source>CD Volume</source>
        <translation>Nivel (CD)</translation>
    </message>
    <message>
        <source>Mute CD Input</source>
        <translation>Silenciar la entrada CD</translation>
    </message>
    <message>
        <source>Solo CD Input</source>
        <translation>Entrada CD en solo</translation>
    </message>
    <message>
        <source>Set CD Record</source>
        <translation>Elegir CD como fuente de grabación</translation>
    </message>
    <message>
        <source>Aux Pan</source>
        <translation>Panorama (Aux)</translation>
    </message>
    <message>
        <source>Aux Volume</source>
        <translation>Nivel (Aux)</translation>
    </message>
    <message>
        <source>Mute Aux Input</source>
        <translation>Silenciar la entrada Aux</translation>
    </message>
    <message>
        <source>Solo Aux Input</source>
        <translation>Entrada Aux en solo</translation>
    </message>
    <message>
        <source>Set Aux Record</source>
        <translation>Elegir Aux como fuente de grabación</translation>
    </message>
    <message>
        <source>Video Pan</source>
        <translation>Panorama (Video)</translation>
    </message>
    <message>
        <source>Video Volume</source>
        <translation>Nivel (Video)</translation>
    </message>
    <message>
        <source>Mute Video Input</source>
        <translation>Silenciar la entrada Video</translation>
    </message>
    <message>
        <source>Solo Video Input</source>
        <translation>Entrada Video en solo</translation>
    </message>
    <message>
        <source>Set Video Record</source>
        <translation>Elegir Video como fuente de grabación</translation>
    </message>
    <message>
        <source>Mic Volume</source>
        <translation>Nivel (Mic)</translation>
    </message>
    <message>
        <source>Mute Mic Input</source>
        <translation>Silenciar la entrada Mic</translation>
    </message>
    <message>
        <source>Solo Mic Input</source>
        <translation>Entrada Mic en solo</translation>
    </message>
    <message>
        <source>Set MIC Record</source>
        <translation>Elegir Mic como fuente de grabación</translation>
    </message>
    <message>
        <source>Emu Out Pan</source>
        <translation>Panorama (Emu Out)</translation>
    </message>
    <message>
        <source>Emu Out Volume</source>
        <translation>Nivel (Emu Out)</translation>
    </message>
    <message>
        <source>Mute Emu PCM Output</source>
        <translation>Silenciar la salida PCM (Emu Out)</translation>
    </message>
    <message>
        <source>Solo Emu PCM Output</source>
        <translation>Salida PCM (Emu Out) en solo</translation>
    </message>
    <message>
        <source>Emu In Pan</source>
        <translation>Panorama (Emu In)</translation>
    </message>
    <message>
        <source>Emu In Volume</source>
        <translation>Nivel (Emu In)</translation>
    </message>
    <message>
        <source>Mute Emu Input</source>
        <translation>Silenciar la grabación (Emu In)</translation>
    </message>
    <message>
        <source>Master Pan</source>
        <translation>Panorama (Line Out)</translation>
    </message>
    <message>
        <source>Master Volume</source>
        <translation>Nivel (Line Out)</translation>
    </message>
    <message>
        <source>Mute Master Line Out</source>
        <translation>Silenciar la salida general (Line Out)</translation>
    </message>
    <message>
        <source>Set MIC Input</source>
        <translation>Elegir la entrada de micrófono</translation>
    </message>
    <message>
        <source>Set Mic +20db Boost</source>
        <translation>Realce de micrófono de +20 dB</translation>
    </message>
    <message>
        <source>Set Emu In to Emu Out loopback mode</source>
        <translation>Enviar Emu In a Emu Out (bucle)</translation>
    </message>
    <message>
        <source>Set Stereo Mix Record</source>
        <translation>Elegir la mezcla estéreo como fuente de grabación</translation>
    </message>
    <message>
        <source>Set Mono Mix Record</source>
        <translation>Elegir la mezcla mono como fuente de grabación</translation>
    </message>
    <message>
        <source>Set 3D Mode</source>
        <translation>Elegir el modo 3D</translation>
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
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>%1 mute</source>
        <translation>Silencio %1</translation>
    </message>
    <message>
        <source>%1 solo</source>
        <translation>Solo %1</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>Grabación %1</translation>
    </message>
    <message>
        <source>%1 boost</source>
        <translation>Realce %1</translation>
    </message>
    <message>
        <source>Mic input: MIC 2</source>
        <translation>Entrada de micrófono: MIC 2</translation>
    </message>
    <message>
        <source>Mic input: MIC 1</source>
        <translation>Entrada de micrófono: MIC 1</translation>
    </message>
    <message>
        <source>Emu In to Emu Out loopback</source>
        <translation>Bucle de Emu In a Emu Out</translation>
    </message>
    <message>
        <source>Stereo mix record</source>
        <translation>Grabar la mezcla estéreo</translation>
    </message>
    <message>
        <source>Mono mix record</source>
        <translation>Grabar la mezcla mono</translation>
    </message>
    <message>
        <source>3D mode: Off</source>
        <translation>Modo 3D: apagado</translation>
    </message>
    <message>
        <source>3D mode: Low</source>
        <translation>Modo 3D: bajo</translation>
    </message>
    <message>
        <source>3D mode: Mid</source>
        <translation>Modo 3D: medio</translation>
    </message>
    <message>
        <source>3D mode: Hi</source>
        <translation>Modo 3D: alto</translation>
    </message>
</context>
<context>
    <name>console::SurfaceLearn</name>
    <message>
        <source>MIDI Learn</source>
        <translation>Aprendizaje MIDI</translation>
    </message>
    <message>
        <source>Forget MIDI</source>
        <translation>Olvidar la asignación MIDI</translation>
    </message>
</context>
<context>
    <name>desk::Controls</name>
    <message>
        <source>&apos;%1&apos; is not a value for %2 (an even pan from %3 to %4)</source>
        <translation>&apos;%1&apos; no es un valor para %2 (un panorama par de %3 a %4)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a value for %2 (%3 to %4, +N or -N or a level in dB)</source>
        <translation>&apos;%1&apos; no es un valor para %2 (%3 a %4, +N o -N o un nivel en dB)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a value for %2 (%3 to %4, +N or -N)</source>
        <translation>&apos;%1&apos; no es un valor para %2 (%3 a %4, +N o -N)</translation>
    </message>
    <message>
        <source>%1 is out of range for %2 (an even pan from %3 to %4)</source>
        <translation>%1 está fuera del intervalo de %2 (un panorama par de %3 a %4)</translation>
    </message>
    <message>
        <source>%1 is out of range for %2 (%3 to %4)</source>
        <translation>%1 está fuera del intervalo de %2 (%3 a %4)</translation>
    </message>
    <message>
        <source>unknown control &apos;%1&apos; (orvalo --help lists them)</source>
        <translation>control &apos;%1&apos; desconocido (orvalo --help muestra la lista)</translation>
    </message>
    <message>
        <source>%1 is out of range for %2 (%3 dB to %4 dB)</source>
        <translation>%1 está fuera del intervalo de %2 (%3 dB a %4 dB)</translation>
    </message>
</context>
<context>
    <name>desk::History</name>
    <message>
        <source>Outside change</source>
        <translation>cambio externo</translation>
    </message>
    <message>
        <source>Mic boost</source>
        <translation>realce de micrófono</translation>
    </message>
    <message>
        <source>Mic input</source>
        <translation>entrada de micrófono</translation>
    </message>
    <message>
        <source>In-2-Out</source>
        <translation>In-2-Out</translation>
    </message>
    <message>
        <source>Record source</source>
        <translation>fuente de grabación</translation>
    </message>
    <message>
        <source>3D mode</source>
        <translation>modo 3D</translation>
    </message>
    <message>
        <source>%1 level</source>
        <translation>nivel %1</translation>
    </message>
    <message>
        <source>%1 pan</source>
        <translation>panorama %1</translation>
    </message>
    <message>
        <source>%1 mute</source>
        <translation>silencio %1</translation>
    </message>
    <message>
        <source>Solo %1</source>
        <translation>solo %1</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>renombrar %1</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>cambio</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Orvalo: a desk is already running; nothing restored</source>
        <translation>Orvalo: ya hay una consola abierta; no se ha restaurado nada</translation>
    </message>
    <message>
        <source>Orvalo: a desk is already running, but it did not answer; nothing shown</source>
        <translation>Orvalo: ya hay una consola abierta, pero no ha respondido; no se muestra nada</translation>
    </message>
</context>
<context>
    <name>remote::DeskRemote</name>
    <message>
        <source>nothing to set</source>
        <translation>nada que ajustar</translation>
    </message>
</context>
<context>
    <name>remote::RemoteControl</name>
    <message>
        <source>the remote&apos;s module is missing: %1</source>
        <translation>falta el módulo del control remoto: %1</translation>
    </message>
    <message>
        <source>cannot listen on %1 port %2: %3</source>
        <translation>no se puede escuchar en %1 puerto %2: %3</translation>
    </message>
</context>
<context>
    <name>shell::DeskTray</name>
    <message>
        <source>muted</source>
        <translation>silenciado</translation>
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
        <translation>centro</translation>
    </message>
    <message>
        <source>left %1 %</source>
        <translation>izquierda %1 %</translation>
    </message>
    <message>
        <source>right %1 %</source>
        <translation>derecha %1 %</translation>
    </message>
</context>
</TS>
