#pragma once

#include <QDBusConnection>

namespace shell {

// The desktop's session bus, where the desktop has one: named in the environment, or at the runtime
// folder's standard place. Never one started for the asking: without either, the bus library would launch
// a daemon of its own (X11 autolaunch) that outlives the program and that no panel listens on.
bool SessionBusExists();
QDBusConnection SessionBus(); // not connected when SessionBusExists() is false

// Where the session has no bus, makes sure that nothing in the process launches one: Qt's platform theme,
// its accessibility bridge and its tray ask the bus library for the session bus by themselves. Called
// first thing in main, before the application is made; SessionBusExists() keeps the answer it gave before.
void NeverLaunchASessionBus();

} // namespace shell
