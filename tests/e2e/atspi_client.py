"""An assistive tool as the tests need one: an AT-SPI client (libatspi through python3-gi) on the
accessibility bus of the session named by DBUS_SESSION_BUS_ADDRESS, reading and driving one application.

Runs under the system's python3, which has python3-gi and gir1.2-atspi-2.0. Each line on standard input is a
JSON array, a request, answered by one JSON line on standard output:
  ["controls", PID]                 every object under the application of that process, as
                                    {name, role, description, checked, value, min, max, actions}
                                    (null where the object has no such thing); [] until it is there
  ["set", PID, NAME, VALUE]         sets the value of the object of that name; true when the bus took it
  ["act", PID, NAME, ACTION]        does the named action of the object of that name; true when it was done
  ["listen"]                        starts collecting value and checked-state changes
  ["events", SECONDS]               the changes collected so far, after letting them arrive for SECONDS,
                                    as {event, name, value} (value: the new value, or the checked state)
"ready" is written once the client is connected.
"""

import json
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

VALUE_EVENTS = ("object:property-change:accessible-value", "object:value-changed")
CHECKED_EVENT = "object:state-changed:checked"


def application(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def descendants(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def number(value):
    return int(value) if float(value).is_integer() else value


def describe(node):
    value = node.get_value_iface()
    action = node.get_action_iface()
    states = node.get_state_set()
    return {
        "name": node.get_name(),
        "role": Atspi.role_get_name(node.get_role()),
        "description": node.get_description(),
        "checked": states.contains(Atspi.StateType.CHECKED),
        "value": number(value.get_current_value()) if value else None,
        "min": number(value.get_minimum_value()) if value else None,
        "max": number(value.get_maximum_value()) if value else None,
        "actions": [action.get_action_name(i) for i in range(action.get_n_actions())] if action else [],
    }


def find(pid, name):
    app = application(pid)
    for node in descendants(app) if app else ():
        if node.get_name() == name:
            return node
    raise LookupError(f"no object named {name!r}")


class Changes:
    def __init__(self):
        self.seen = []
        self.listener = Atspi.EventListener.new(self.heard)

    def listen(self):
        for event in (*VALUE_EVENTS, CHECKED_EVENT):
            self.listener.register(event)

    def heard(self, event):
        source = event.source
        name = source.get_name() if source else None
        if event.type == CHECKED_EVENT:
            value = bool(event.detail1)
        else:
            iface = source.get_value_iface() if source else None
            value = number(iface.get_current_value()) if iface else None
        self.seen.append({"event": event.type, "name": name, "value": value})

    def take(self, seconds):
        deadline = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while time.monotonic() < deadline:
            if not context.iteration(False):
                time.sleep(0.01)
        seen, self.seen = self.seen, []
        return seen


def main():
    Atspi.init()
    changes = Changes()
    print(json.dumps("ready"), flush=True)
    for line in sys.stdin:
        request = json.loads(line)
        try:
            command = request[0]
            if command == "controls":
                app = application(request[1])
                reply = [describe(node) for node in descendants(app)] if app else []
            elif command == "set":
                reply = find(request[1], request[2]).get_value_iface().set_current_value(request[3])
            elif command == "act":
                action = find(request[1], request[2]).get_action_iface()
                names = [action.get_action_name(i) for i in range(action.get_n_actions())]
                reply = action.do_action(names.index(request[3])) if request[3] in names else False
            elif command == "listen":
                changes.listen()
                reply = True
            elif command == "events":
                reply = changes.take(request[1])
            else:
                reply = {"error": f"unknown request {command}"}
        except (GLib.Error, LookupError, AttributeError) as error:
            reply = {"error": str(error)}
        print(json.dumps(reply), flush=True)


if __name__ == "__main__":
    main()
