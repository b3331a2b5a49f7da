#pragma once

#include <QDBusConnection>

namespace shell {

// The desktop's session bus, where the desktop has one: named in the environment, or at the runtime
// folder's standard place. Never one started for the asking: without either, the bus library would launch
// a daemon of its own (X11 autolaunch) that outlives the program and that no panel listens on.
bool SessionBusExists();
QDBusConnection SessionBus(); // not connected when SessionBusExists() is false

} // namespace shell
