"""A panel as the tests need one: a StatusNotifierWatcher (with its own host registered) on the session bus
named by DBUS_SESSION_BUS_ADDRESS, that keeps the items registered with it and drives them as a panel does.

Runs under the system's python3, which has python3-dbus and python3-gi. Lines on standard input are requests,
each answered by one JSON line on standard output:
  items                          the item services registered so far, in order
  get SERVICE PROPERTY           an org.kde.StatusNotifierItem property of the item
  call SERVICE METHOD ARG...     Activate x y, SecondaryActivate x y, Scroll delta orientation, ContextMenu x y
  tooltips                       how many NewToolTip signals the items sent
"ready" is written once the watcher's name is owned.
"""

import json
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"


class Watcher(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, "/StatusNotifierWatcher")
        self.items = []

    @dbus.service.method(WATCHER, in_signature="s", out_signature="", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender=None):
        self.items.append(str(service))
        self.StatusNotifierItemRegistered(service)

    @dbus.service.method(WATCHER, in_signature="s", out_signature="")
    def RegisterStatusNotifierHost(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemRegistered(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="")
    def StatusNotifierHostRegistered(self):
        pass

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.GetAll(interface)[str(name)]

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return {"IsStatusNotifierHostRegistered": dbus.Boolean(True),
                "RegisteredStatusNotifierItems": dbus.Array(self.items, signature="s"),
                "ProtocolVersion": dbus.Int32(0)}


def plain(value):
    """A D-Bus value as JSON takes it; byte arrays as their length."""
    if isinstance(value, dbus.Array) and value.signature == "y":
        return len(value)
    if isinstance(value, (dbus.Array, dbus.Struct, list, tuple)):
        return [plain(v) for v in value]
    if isinstance(value, dbus.Boolean):
        return bool(value)
    if isinstance(value, (dbus.Int32, dbus.UInt32, dbus.Int64, dbus.Byte)):
        return int(value)
    return str(value)


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    watcher = Watcher(bus)
    tooltips = [0]
    bus.add_signal_receiver(lambda: tooltips.__setitem__(0, tooltips[0] + 1), signal_name="NewToolTip",
                            dbus_interface=ITEM)
    name = dbus.service.BusName(WATCHER, bus)  # noqa: F841 (the name is owned while it is referenced)
    loop = GLib.MainLoop()

    def answer(value):
        sys.stdout.write(json.dumps(value) + "\n")
        sys.stdout.flush()

    def request(source, condition):
        line = sys.stdin.readline()
        if not line:
            loop.quit()
            return False
        words = line.split()
        try:
            if words[0] == "items":
                answer(watcher.items)
            elif words[0] == "tooltips":
                answer(tooltips[0])
            elif words[0] == "get":
                item = bus.get_object(words[1], "/StatusNotifierItem")
                answer(plain(item.Get(ITEM, words[2], dbus_interface=dbus.PROPERTIES_IFACE)))
            elif words[0] == "call":
                item = bus.get_object(words[1], "/StatusNotifierItem")
                args = [dbus.Int32(int(w)) if w.lstrip("-").isdigit() else w for w in words[3:]]
                getattr(item, words[2])(*args, dbus_interface=ITEM)
                answer(None)
        except dbus.DBusException as error:
            answer({"error": str(error)})
        return True

    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, request)
    answer("ready")
    loop.run()


if __name__ == "__main__":
    main()
