"""What the end-to-end tests share: a real X display of their own, a tray host, a temporary program folder
with its own emulated card, the real executables, and looks at windows and registers from outside.

Every process a test starts is stopped by its pid when the test ends. Waits are on conditions with generous
time limits, so a loaded machine makes a test slower, never wrong.
"""

import ctypes
import ctypes.util
import json
import os
import pwd
import re
import select
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import unittest
import zlib

# The Debian python3, whose D-Bus bindings (python3-dbus, python3-gi) the panel of the tests needs.
SYSTEM_PYTHON = "/usr/bin/python3"

# Generous: the sanitizer build starts several times slower, and the machine may be busy.
PATIENCE = 90.0


def bin_dir():
    folder = os.environ.get("ORVALO_BIN_DIR")
    if not folder:
        raise RuntimeError("ORVALO_BIN_DIR must name the build's bin folder")
    return folder


def tool(name):
    path = shutil.which(name)
    if path is None:
        raise RuntimeError(f"{name} is missing: `make deps` installs it (see PACKAGES in the Makefile)")
    return path


def on_emulated_card(argv):
    """A command line of orvalo or orvalo-card (after any runner such as setpriv) that drives the emulated
    card unless it names a device itself: with no device named, `auto` would take a real AC97 card of the
    machine and change its user's mixer. Put last, the option leaves the first argument to HIDE and EXIT."""
    if any(arg.startswith("--device=") for arg in argv):
        return list(argv)
    return [*argv, "--device=emulated"]


def wait_until(condition, what, timeout=PATIENCE):
    """Polls `condition` until it gives a true value, which is returned."""
    deadline = time.monotonic() + timeout
    pause = 0.01
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(pause)
        pause = min(pause * 2, 0.1)


class Processes:
    """The processes one test started, stopped in reverse order by pid."""

    def __init__(self):
        self._started = []

    def start(self, argv, **options):
        process = subprocess.Popen(argv, **options)
        self._started.append(process)
        return process

    def stop_all(self):
        for process in reversed(self._started):
            if process.poll() is None:
                os.kill(process.pid, signal.SIGTERM)
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    os.kill(process.pid, signal.SIGKILL)
                    process.wait()
            for stream in (process.stdin, process.stdout):
                if stream:
                    stream.close()
        self._started.clear()


class Display:
    """An Xvfb of our own on a display number that Xvfb picks free itself, with X commands run against it."""

    def __init__(self, processes, folder):
        reader, writer = os.pipe()
        with open(os.path.join(folder, "xvfb.log"), "wb") as log:
            self.server = processes.start(
                [tool("Xvfb"), "-displayfd", str(writer), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                 "-noreset"],
                pass_fds=(writer,), stdout=log, stderr=subprocess.STDOUT)
        os.close(writer)
        try:
            self.name = ":" + self._read_display_number(reader)
        finally:
            os.close(reader)

    def _read_display_number(self, reader):
        number = b""
        deadline = time.monotonic() + PATIENCE
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([reader], [], [], max(0.0, deadline - time.monotonic()))
            if not ready:
                raise AssertionError("Xvfb did not report its display number")
            chunk = os.read(reader, 16)
            if not chunk:
                raise AssertionError("Xvfb ended before it was ready")
            number += chunk
        return number.decode().strip()

    def env(self, base):
        env = dict(base)
        env["DISPLAY"] = self.name
        return env

    def run(self, *argv, check=True):
        result = subprocess.run(argv, env=self.env(os.environ), capture_output=True, text=True,
                                timeout=PATIENCE)
        if check and result.returncode != 0:
            raise AssertionError(f"{' '.join(argv)} failed: {result.stderr.strip()}")
        return result

    def xdotool(self, *args):
        return self.run(tool("xdotool"), *args)

    def shown_windows(self, title=None):
        """The mapped top-level windows, all or those with exactly this title."""
        listing = self.run(tool("xwininfo"), "-root", "-children").stdout
        ids = [int(match.group(1), 16)
               for match in re.finditer(r"^\s+(0x[0-9a-fA-F]+) (?:\"(.*)\"|\(has no name\)): ", listing, re.M)
               if title is None or match.group(2) == title]
        return [window_id for window_id in ids if self.is_shown(window_id)]

    def windows_named(self, title):
        """The windows with exactly this title, shown or not."""
        result = self.run(tool("xdotool"), "search", "--name", "^" + re.escape(title) + "$", check=False)
        return [int(window_id) for window_id in result.stdout.split()]

    def boxes_of(self, owner):
        """The shown boxes titled "Orvalo" that belong to (are transient for) the owner window. A new window
        carries the application's name before its own title is set, so the title alone does not tell."""
        return [window_id for window_id in self.shown_windows("Orvalo")
                if self.transient_for(window_id) == owner]

    def is_shown(self, window_id):
        place = self.window_if_there(window_id)
        return place is not None and place["mapped"]

    def window(self, window_id):
        """Map state, absolute place and size of a window, as xwininfo reports them."""
        place = self.window_if_there(window_id)
        if place is None:
            raise AssertionError(f"window 0x{window_id:x} is gone")
        return place

    def window_if_there(self, window_id):
        """As window(), or None for a window that is gone (a closing menu or box)."""
        result = self.run(tool("xwininfo"), "-id", str(window_id), check=False)
        if result.returncode != 0:
            return None
        text = result.stdout

        def number(label):
            return int(re.search(label + r":\s+(-?\d+)", text).group(1))

        return {
            "mapped": "IsViewable" in re.search(r"Map State:\s+(\w+)", text).group(1),
            "x": number("Absolute upper-left X"),
            "y": number("Absolute upper-left Y"),
            "width": number("Width"),
            "height": number("Height"),
        }

    def transient_for(self, window_id):
        text = self.run(tool("xprop"), "-id", str(window_id), "WM_TRANSIENT_FOR", check=False).stdout
        match = re.search(r"window id # (0x[0-9a-fA-F]+)", text)
        return int(match.group(1), 16) if match else None

    def pointer(self):
        text = self.xdotool("getmouselocation").stdout
        return int(re.search(r"x:(\d+)", text).group(1)), int(re.search(r"y:(\d+)", text).group(1))

    def focus(self, window_id):
        self.xdotool("windowfocus", "--sync", str(window_id))

    def pointer_hidden(self):
        """Whether the pointer shows an invisible cursor, as a program that hides it sets."""
        return _cursor_is_invisible(self.name)


class _Image(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


def screen_pixels(display_name, rect):
    """The screen's pixels inside {x, y, width, height}: rows of (r, g, b). No command-line tool of the
    machine reads the screen of a display; Xlib does, through XGetImage."""
    x11 = ctypes.CDLL(_library("X11", "libx11-6"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XGetImage.restype = ctypes.POINTER(_Image)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XFree.argtypes = [ctypes.c_void_p]
    connection = x11.XOpenDisplay(display_name.encode())
    if not connection:
        raise AssertionError(f"cannot open display {display_name}")
    try:
        z_pixmap = 2
        image = x11.XGetImage(connection, x11.XDefaultRootWindow(connection), rect["x"], rect["y"],
                              rect["width"], rect["height"], ctypes.c_ulong(-1).value, z_pixmap)
        if not image:
            raise AssertionError("the X server gave no image of the screen")
        try:
            picture = image.contents
            if picture.bits_per_pixel != 32 or picture.byte_order != 0:
                raise AssertionError("the screen is not 32 bits a pixel, least significant byte first")
            rows = []
            for y in range(picture.height):
                line = ctypes.string_at(ctypes.addressof(picture.data.contents) + y * picture.bytes_per_line,
                                        picture.width * 4)
                rows.append([(line[i + 2], line[i + 1], line[i]) for i in range(0, len(line), 4)])
            return rows
        finally:
            x11.XFree(picture.data)
            x11.XFree(image)
    finally:
        x11.XCloseDisplay(connection)


def write_png(path, rows):
    """Rows of (r, g, b) as a PNG file, for a person to look at."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    raw = b"".join(b"\0" + bytes(value for pixel in row for value in pixel) for row in rows)
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n"
                   + chunk(b"IHDR", struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0))
                   + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


class _CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def _library(name, package):
    path = ctypes.util.find_library(name)
    if path is None:
        raise RuntimeError(f"lib{name} is missing: `make deps` installs {package}")
    return path


def _cursor_is_invisible(display_name):
    # No command-line tool shows the current cursor; the XFixes extension does, through libXfixes.
    x11 = ctypes.CDLL(_library("X11", "libx11-6"))
    xfixes = ctypes.CDLL(_library("Xfixes", "libxfixes3"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XFree.argtypes = [ctypes.c_void_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(_CursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    connection = x11.XOpenDisplay(display_name.encode())
    if not connection:
        raise AssertionError(f"cannot open display {display_name}")
    try:
        image = xfixes.XFixesGetCursorImage(connection)
        if not image:
            raise AssertionError("the X server does not report its cursor")
        try:
            cursor = image.contents
            # Pixels are ARGB, one per unsigned long; an invisible cursor has no pixel with any alpha.
            return all((cursor.pixels[i] >> 24) & 0xFF == 0 for i in range(cursor.width * cursor.height))
        finally:
            x11.XFree(image)
    finally:
        x11.XCloseDisplay(connection)


def _selection_owner(display_name, selection):
    """The window that owns an X selection, or 0 while nobody does; no command-line tool tells it."""
    x11 = ctypes.CDLL(_library("X11", "libx11-6"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XGetSelectionOwner.restype = ctypes.c_ulong
    x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    connection = x11.XOpenDisplay(display_name.encode())
    if not connection:
        raise AssertionError(f"cannot open display {display_name}")
    try:
        return x11.XGetSelectionOwner(connection, x11.XInternAtom(connection, selection.encode(), 0))
    finally:
        x11.XCloseDisplay(connection)


class TrayHost:
    """trayer, a notification area on the top edge of the screen.

    What a program needs of it is the notification area's selection (_NET_SYSTEM_TRAY_S0): whoever owns it
    takes icons in. That is what the start waits for. trayer's panel, sized to its icons (`--widthtype
    request`), is a sliver while it holds none, and the window manager may not have mapped it yet; it is
    looked up once it holds an icon."""

    def __init__(self, processes, display, folder):
        self.display = display
        with open(os.path.join(folder, "trayer.log"), "wb") as log:
            processes.start([tool("trayer"), "--edge", "top", "--align", "right", "--widthtype", "request",
                             "--height", "24", "--SetDockType", "true"],
                            env=display.env(os.environ), stdout=log, stderr=subprocess.STDOUT)
        wait_until(lambda: _selection_owner(display.name, "_NET_SYSTEM_TRAY_S0"),
                   "the tray host to own the notification area")

    def _panels(self):
        result = self.display.run(tool("xdotool"), "search", "--classname", "^panel$", check=False)
        return [int(window_id) for window_id in result.stdout.split()]

    def embedded_icon(self, title):
        """The icon window with this title that the tray host has taken into its shown panel, or None."""
        for panel in self._panels():
            if not self.display.is_shown(panel):
                continue
            tree = self.display.run(tool("xwininfo"), "-tree", "-id", str(panel), check=False).stdout
            match = re.search(r"(0x[0-9a-fA-F]+) \"" + re.escape(title) + "\"", tree)
            if match:
                return int(match.group(1), 16)
        return None


class SessionBus:
    """A dbus-daemon of the test's own, as a desktop session has one; its address is in `address`. A bus with
    `refused_names` lets anyone own any name but those."""

    def __init__(self, processes, folder, refused_names=()):
        self.address = "unix:path=" + os.path.join(folder, "bus")
        configuration = ["--session"]
        if refused_names:
            path = os.path.join(folder, "bus.conf")
            with open(path, "w") as file:
                file.write(f"<busconfig><type>session</type><listen>{self.address}</listen><auth>EXTERNAL</auth>"
                           "<policy context=\"default\">"
                           "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                           "<allow own=\"*\"/>"
                           + "".join(f"<deny own=\"{name}\"/>" for name in refused_names)
                           + "</policy></busconfig>")
            configuration = ["--config-file=" + path]
        reader, writer = os.pipe()
        processes.start([tool("dbus-daemon"), *configuration, "--nofork", "--address=" + self.address,
                         f"--print-address={writer}"], pass_fds=(writer,), stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL)
        os.close(writer)
        try:
            ready, _, _ = select.select([reader], [], [], PATIENCE)
            if not ready or not os.read(reader, 4096):
                raise AssertionError("dbus-daemon did not report its address")
        finally:
            os.close(reader)

    def env(self, base):
        env = dict(base)
        env["DBUS_SESSION_BUS_ADDRESS"] = self.address
        return env

    def has_owner(self, name):
        """Whether someone owns the name on the bus now."""
        result = subprocess.run([tool("dbus-send"), "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name],
                                env=self.env(os.environ), capture_output=True, text=True, timeout=PATIENCE)
        return "boolean true" in result.stdout


class StatusNotifierPanel:
    """A panel that shows StatusNotifierItems: sni_panel.py, a watcher with a host, run by the system's
    python3 (which has the D-Bus bindings), driven through its standard input."""

    def __init__(self, processes, bus):
        self.process = processes.start(
            [SYSTEM_PYTHON, os.path.join(os.path.dirname(os.path.abspath(__file__)), "sni_panel.py")],
            env=bus.env(os.environ), stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        if self._reply() != "ready":
            raise AssertionError("the panel did not start")

    def _reply(self):
        ready, _, _ = select.select([self.process.stdout], [], [], PATIENCE)
        line = self.process.stdout.readline() if ready else ""
        if not line:
            raise AssertionError("the panel did not answer")
        return json.loads(line)

    def ask(self, *words):
        self.process.stdin.write(" ".join(str(word) for word in words) + "\n")
        self.process.stdin.flush()
        reply = self._reply()
        if isinstance(reply, dict) and "error" in reply:
            raise AssertionError(f"{' '.join(map(str, words))}: {reply['error']}")
        return reply

    def item(self):
        """The item registered last, once there is one."""
        return wait_until(lambda: (self.ask("items") or [None])[-1], "an item to register with the watcher")

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=PATIENCE)
        self.process.stdin.close()
        self.process.stdout.close()


class LXQtPanel:
    """LXQt's own panel (lxqt-panel) as in a user's LXQt session, with its status-notifier plugin alone (its
    own watcher and host) along the top edge of the screen, on the given session bus."""

    CONFIGURATION = "[General]\npanels=panel1\n\n[panel1]\nplugins=statusnotifier\nposition=Top\ndesktop=0\n\n" \
                    "[statusnotifier]\ntype=statusnotifier\n"

    def __init__(self, processes, display, bus, folder, data_dirs=None):
        self.display = display
        self.bus = bus
        home = os.path.join(folder, "lxqt-home")
        config = os.path.join(home, ".config")
        os.makedirs(os.path.join(config, "lxqt"))
        with open(os.path.join(config, "lxqt", "panel.conf"), "w") as file:
            file.write(self.CONFIGURATION)
        # The tests' own environment runs Qt programs offscreen; the panel is to show on the display.
        env = bus.env(display.env({key: value for key, value in os.environ.items()
                                   if key not in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY")}))
        env.update({"HOME": home, "XDG_CONFIG_HOME": config, "XDG_RUNTIME_DIR": os.path.join(folder, "lxqt-runtime")})
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        if data_dirs:
            env["XDG_DATA_DIRS"] = data_dirs
        with open(os.path.join(folder, "lxqt-panel.log"), "wb") as log:
            processes.start([tool("lxqt-panel")], env=env, stdout=log, stderr=subprocess.STDOUT)
        self.window = wait_until(self._window, "LXQt's panel to show")
        wait_until(self._watcher_on_bus, "LXQt's panel to watch for items")

    def _window(self):
        result = self.display.run(tool("xdotool"), "search", "--onlyvisible", "--name", "^LXQt Panel$",
                                  check=False)
        ids = result.stdout.split()
        return int(ids[0]) if ids else None

    def _watcher_on_bus(self):
        return self.bus.has_owner("org.kde.StatusNotifierWatcher")

    def place(self):
        return self.display.window(self.window)

    def pixels(self):
        return screen_pixels(self.display.name, self.place())


class AccessibilityBus:
    """The session's accessibility bus, as a desktop with assistive tools has one: at-spi2-core's bus
    launcher on the test's session bus, which starts the accessibility bus and, on it, the registry."""

    LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

    def __init__(self, processes, bus, display):
        if not os.access(self.LAUNCHER, os.X_OK):
            raise AssertionError("at-spi2-core is missing: `make deps` installs it (see PACKAGES in the Makefile)")
        self.env = display.env(bus.env(os.environ))
        processes.start([self.LAUNCHER, "--launch-immediately"], env=self.env, stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL)
        wait_until(self._address, "the accessibility bus")

    def _address(self):
        result = subprocess.run(
            [tool("dbus-send"), "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True, text=True, timeout=PATIENCE)
        return result.returncode == 0 and "unix:" in result.stdout


class AssistiveTool:
    """An AT-SPI client that reads and drives a program on the accessibility bus, as a screen reader or
    switch access does: atspi_client.py, run by the system's python3, driven through its standard input."""

    def __init__(self, processes, bus, display):
        self.process = processes.start(
            [SYSTEM_PYTHON, os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_client.py")],
            env=display.env(bus.env(os.environ)), stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        if self._reply() != "ready":
            raise AssertionError("the assistive tool did not start")

    def _reply(self):
        ready, _, _ = select.select([self.process.stdout], [], [], PATIENCE)
        line = self.process.stdout.readline() if ready else ""
        if not line:
            raise AssertionError("the assistive tool did not answer")
        return json.loads(line)

    def ask(self, *request, check=True):
        self.process.stdin.write(json.dumps(request) + "\n")
        self.process.stdin.flush()
        reply = self._reply()
        if check and isinstance(reply, dict) and "error" in reply:
            raise AssertionError(f"{request}: {reply['error']}")
        return reply

    def controls(self, pid, expected):
        """The program's objects by name, once all the `expected` names are there."""
        def named():
            found = {control["name"]: control for control in self.ask("controls", pid)}
            return found if all(name in found for name in expected) else None
        return wait_until(named, "the program's controls on the accessibility bus")


class CompositorUnavailable(Exception):
    """The Wayland compositor cannot start on this machine at all."""


class Compositor:
    """sway on its headless backend: a Wayland desktop of the test's own, one 1024x768 screen, no input
    devices but a virtual keyboard that the test types with (wtype). Sway will not run as root, so for root it
    runs as the nobody user, with a runtime folder of that user's own; its clients reach it by the socket's
    full path and keep their own runtime folders."""

    SCREEN = (1024, 768)

    def __init__(self, processes, folder):
        self.runtime = os.path.join(folder, "compositor-runtime")
        home = os.path.join(folder, "compositor-home")
        os.makedirs(self.runtime, mode=0o700)
        os.makedirs(home)
        config = os.path.join(folder, "sway.config")
        with open(config, "w") as file:
            file.write("output HEADLESS-1 resolution {}x{}\nxwayland disable\n".format(*self.SCREEN))
        runner = []
        if os.geteuid() == 0:
            user = pwd.getpwnam("nobody")
            for path in (self.runtime, home):
                os.chown(path, user.pw_uid, user.pw_gid)
            os.chmod(folder, 0o755)
            runner = [tool("setpriv"), f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}", "--clear-groups"]
        env = {"PATH": os.environ.get("PATH", os.defpath), "HOME": home, "XDG_RUNTIME_DIR": self.runtime,
               "WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"}
        self.log = os.path.join(folder, "sway.log")
        with open(self.log, "wb") as log:
            self.server = processes.start([*runner, tool("sway"), "--config", config], env=env, stdout=log,
                                          stderr=subprocess.STDOUT)
        self.socket, self.ipc = wait_until(self._sockets, "the compositor's sockets")
        wait_until(lambda: self.msg("-t", "get_outputs", check=False), "the compositor's screen")
        # A keyboard on the seat for the whole test: the seat loses its keyboard, and a window the keyboard
        # focus, whenever its last keyboard goes, as each typing wtype's does when it ends.
        processes.start([tool("wtype"), "-s", "86400000"], env=self.env(os.environ))
        wait_until(lambda: "keyboard" in self.msg("-t", "get_inputs", check=False), "the virtual keyboard")

    def _sockets(self):
        if self.server.poll() is not None:
            with open(self.log, errors="replace") as log:
                raise CompositorUnavailable(f"sway ended with status {self.server.returncode}: {log.read()}")
        names = os.listdir(self.runtime)
        socket = next((name for name in names if re.fullmatch(r"wayland-\d+", name)), None)
        ipc = next((name for name in names if name.startswith("sway-ipc.")), None)
        if socket is None or ipc is None:
            return None
        return os.path.join(self.runtime, socket), os.path.join(self.runtime, ipc)

    def env(self, base):
        """A client's environment: Wayland by the socket's full path, no X display."""
        env = {key: value for key, value in base.items() if key != "DISPLAY"}
        env.update({"WAYLAND_DISPLAY": self.socket, "QT_QPA_PLATFORM": "wayland"})
        return env

    def msg(self, *args, check=True):
        """swaymsg's answer, or "" when it failed and `check` is off."""
        result = subprocess.run([tool("swaymsg"), "--socket", self.ipc, *args], capture_output=True, text=True,
                                timeout=PATIENCE)
        if result.returncode != 0:
            if check:
                raise AssertionError(f"swaymsg {' '.join(args)} failed: {result.stdout}{result.stderr}")
            return ""
        return result.stdout

    def windows(self, title):
        """The compositor's shown windows with exactly this title, as its tree describes them."""
        found = []

        def walk(node):
            if node.get("shell") and node.get("name") == title and node.get("visible"):
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(json.loads(self.msg("-t", "get_tree")))
        return found

    def window_events(self, processes):
        """The compositor's window events from now on."""
        return WindowEvents(processes, self)

    def type(self, *args):
        """Keys through a virtual keyboard of wtype's (its arguments), to the window with the keyboard focus."""
        result = subprocess.run([tool("wtype"), *args], env=self.env(os.environ), capture_output=True,
                                text=True, timeout=PATIENCE)
        if result.returncode != 0:
            raise AssertionError(f"wtype {' '.join(args)} failed: {result.stderr}")

    def colours(self, rect):
        """The distinct colours on the screen inside {x, y, width, height}, as grim captures them."""
        region = "{x},{y} {width}x{height}".format(**rect)
        ppm = subprocess.run([tool("grim"), "-g", region, "-t", "ppm", "-"], env=self.env(os.environ),
                             capture_output=True, check=True, timeout=PATIENCE).stdout
        header = re.match(rb"P6\s+\d+\s+\d+\s+255\s", ppm)
        pixels = ppm[header.end():]
        return {pixels[i:i + 3] for i in range(0, len(pixels), 3)}


class WindowEvents:
    """The compositor's window events ("new", "title", "focus", "close", ...) from the moment this was made,
    one JSON line each from a swaymsg subscription: a window that shows and goes again between two looks at
    the tree is not missed."""

    def __init__(self, processes, compositor):
        self.process = processes.start([tool("swaymsg"), "--socket", compositor.ipc, "--monitor", "--raw", "-t",
                                        "subscribe", '["window", "tick"]'], stdout=subprocess.PIPE, text=True)
        # The compositor sends a first tick to every new subscriber: the subscription is in force from here.
        if not json.loads(self._line()).get("first"):
            raise AssertionError("the compositor's first event was not its first tick")

    def _line(self):
        ready, _, _ = select.select([self.process.stdout], [], [], PATIENCE)
        line = self.process.stdout.readline() if ready else ""
        if not line:
            raise AssertionError("the compositor's window events stopped")
        return line

    def wait_for(self, change, title):
        """The next event of this kind for a window with this title."""
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            event = json.loads(self._line())
            if event.get("change") == change and event["container"].get("name") == title:
                return event
        raise AssertionError(f"timed out waiting for the window event {change} of {title}")


class WindowManager:
    """openbox, a window manager that frames every window (a 1-pixel border and a caption), with the settings
    it ships with: a home of its own keeps the user's out."""

    def __init__(self, processes, display, folder):
        self.display = display
        home = os.path.join(folder, "openbox-home")
        os.makedirs(home, exist_ok=True)
        env = display.env(os.environ)
        env.update({"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config")})
        with open(os.path.join(folder, "openbox.log"), "wb") as log:
            processes.start([tool("openbox"), "--sm-disable"], env=env, stdout=log, stderr=subprocess.STDOUT)
        wait_until(self._running, "the window manager to start")

    def _running(self):
        text = self.display.run(tool("xprop"), "-root", "_NET_SUPPORTING_WM_CHECK", check=False).stdout
        return "window id" in text

    def shown_windows(self, title):
        """The shown windows with exactly this title, framed or not (a framed window is not the screen's
        child but its frame's)."""
        result = self.display.run(tool("xdotool"), "search", "--onlyvisible", "--name",
                                  "^" + re.escape(title) + "$", check=False)
        return [int(window_id) for window_id in result.stdout.split()]

    def boxes_of(self, owner):
        """The shown boxes titled "Orvalo" that belong to the owner window."""
        return [window_id for window_id in self.shown_windows("Orvalo")
                if self.display.transient_for(window_id) == owner]

    def frame_extents(self, window_id):
        """(left, right, top, bottom) of the frame around a window, or None while it has not framed it."""
        text = self.display.run(tool("xprop"), "-id", str(window_id), "_NET_FRAME_EXTENTS", check=False).stdout
        match = re.search(r"=\s*(\d+), (\d+), (\d+), (\d+)", text)
        return tuple(int(value) for value in match.groups()) if match else None

    def frame(self, window_id):
        """The frame's absolute place and size, {x, y, width, height}, or None while there is none."""
        extents = self.frame_extents(window_id)
        place = self.display.window_if_there(window_id)
        if extents is None or place is None or not place["mapped"]:
            return None
        left, right, top, bottom = extents
        return {"x": place["x"] - left, "y": place["y"] - top, "width": place["width"] + left + right,
                "height": place["height"] + top + bottom}

    def frame_when(self, window_id, placed, timeout=15.0):
        """The frame once `placed(frame)` holds, or as it is after `timeout` seconds (None if there is none):
        a program may correct its window's place right after the window manager has framed it."""
        deadline = time.monotonic() + timeout
        frame = None
        while True:
            frame = self.frame(window_id) or frame
            if (frame is not None and placed(frame)) or time.monotonic() > deadline:
                return frame
            time.sleep(0.05)

    def settled_frame(self, window_id):
        """The frame once it has stayed put for a moment, as after the user moved it."""
        previous = [None]

        def same_twice():
            current = self.frame(window_id)
            stable = current is not None and current == previous[0]
            previous[0] = current
            if not stable:
                time.sleep(0.3)
            return current if stable else None

        return wait_until(same_twice, "the window's frame to settle")

    def drag_caption(self, window_id, dx, dy):
        """Moves a window as a user does: a drag on its caption."""
        frame = self.frame(window_id)
        x, y = frame["x"] + frame["width"] // 3, frame["y"] + 8
        self.display.xdotool("mousemove", str(x), str(y), "mousedown", "1")
        for step in (1, 2, 3, 4):
            self.display.xdotool("mousemove", str(x + dx * step // 4), str(y + dy * step // 4))
            time.sleep(0.05)
        self.display.xdotool("mouseup", "1")

    def click_close_button(self, window_id):
        """A click on the caption's close button, the rightmost one."""
        frame = self.frame(window_id)
        self.display.xdotool("mousemove", str(frame["x"] + frame["width"] - 10), str(frame["y"] + 10),
                             "click", "1")


def read_ini(path):
    """The keys of an INI file as {(section, key): value}, names lower-cased as Orvalo matches them."""
    values = {}
    section = ""
    with open(path, encoding="utf-8") as file:
        for line in file.read().splitlines():
            stripped = line.strip()
            if stripped.startswith("[") and stripped.endswith("]"):
                section = stripped[1:-1].strip().lower()
            elif "=" in stripped and not stripped.startswith(";"):
                key, value = stripped.split("=", 1)
                values.setdefault((section, key.strip().lower()), value.strip())
    return values


def readable_suppressions(options, folder):
    """The leak checker's options of a sanitizer build with its suppressions file copied where another user
    can read it: the source tree may lie in a folder private to the one who builds."""
    match = re.search(r"suppressions=([^:]+)", options)
    if not match:
        return options
    copy = os.path.join(folder, os.path.basename(match.group(1)))
    shutil.copyfile(match.group(1), copy)
    os.chmod(copy, 0o644)
    return options.replace(match.group(0), "suppressions=" + copy)


class ProgramFolder:
    """The real orvalo copied into a temporary program folder, with a runtime folder (so an emulated card)
    and a home of its own, so that nothing of the user's is read or written. Its programs drive the
    emulated card, unless the folder's Orvalo.INI names the card (`card_in_settings`) or a command line
    names one."""

    card_in_settings = False

    def __init__(self, root):
        self.root = root
        self.folder = os.path.join(root, "program")
        self.runtime = os.path.join(root, "runtime")
        self.home = os.path.join(root, "home")
        os.makedirs(self.folder)
        os.makedirs(self.runtime, mode=0o700)
        os.makedirs(self.home)
        self.orvalo = os.path.join(self.folder, "orvalo")
        shutil.copy2(os.path.join(bin_dir(), "orvalo"), self.orvalo)
        shutil.copy2(os.path.join(bin_dir(), "Default.ovs"), self.folder)
        self.card_tool = os.path.join(bin_dir(), "orvalo-card")
        self.ready_file = os.path.join(root, "ready")

    def path(self, name):
        return os.path.join(self.folder, name)

    def env(self, display=None, bus=None):
        env = {key: value for key, value in os.environ.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS",
                              "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR",
                              "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME")}
        env.update({
            "XDG_RUNTIME_DIR": self.runtime,
            "HOME": self.home,
            "ORVALO_REPORT_READY": self.ready_file,
        })
        if bus:
            env = bus.env(env)
        return display.env(env) if display else env

    def card(self, *args):
        result = subprocess.run(on_emulated_card([self.card_tool, *args]), env=self.env(), capture_output=True,
                                text=True, timeout=PATIENCE)
        if result.returncode != 0:
            raise AssertionError(f"orvalo-card {' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout

    def registers(self):
        """Every codec register of the emulated card, {register: value}."""
        return {int(reg, 16): int(value, 16)
                for reg, value in re.findall(r"^(0x[0-9A-F]{2})=(0x[0-9A-F]{4})$", self.card("dump"), re.M)}

    def register(self, reg):
        return self.registers()[reg]

    def start(self, processes, *args, display=None, bus=None, extra_env=None):
        self.log = os.path.join(self.root, "orvalo.log")
        with open(self.log, "wb") as log:
            argv = [self.orvalo, *args]
            return processes.start(argv if self.card_in_settings else on_emulated_card(argv),
                                   env={**self.env(display, bus), **(extra_env or {})}, cwd=self.root,
                                   stdout=log, stderr=subprocess.STDOUT)

    def ready_time(self):
        """CLOCK_MONOTONIC seconds at the end of the activation sequence, once the program has reported it."""
        try:
            with open(self.ready_file) as file:
                text = file.read()
        except FileNotFoundError:
            return None
        return int(text) / 1e9 if text.endswith("\n") else None

    def wait_ready(self, process):
        return wait_until(lambda: self.ready_time() or self._ended_early(process),
                          "the end of the activation sequence")

    def _ended_early(self, process):
        if process.poll() is not None:
            raise AssertionError(f"orvalo ended with status {process.returncode} before it was ready:\n"
                                 + self.output())
        return None

    def output(self):
        with open(self.log, errors="replace") as file:
            return file.read()


class EndToEndTest(unittest.TestCase):
    """A test with a temporary folder and a process list that are cleaned up whatever happens."""

    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="orvalo-e2e-")
        self.processes = Processes()
        self.addCleanup(shutil.rmtree, self.root, ignore_errors=True)
        self.addCleanup(self.processes.stop_all)

    def subfolder(self, name):
        path = os.path.join(self.root, name)
        os.makedirs(path)
        return path

    def install_build(self):
        """Installs the build under test into a prefix of the test's own folder and returns that prefix."""
        prefix = os.path.join(self.root, "prefix")
        result = subprocess.run([os.environ["CMAKE_COMMAND"], "--install", os.environ["ORVALO_BUILD_DIR"],
                                 "--prefix", prefix], capture_output=True, text=True, timeout=PATIENCE)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        return prefix

    def wait_exit(self, process, timeout=PATIENCE):
        try:
            return process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"orvalo did not end within {timeout:.0f} s") from None


# The status that tells ctest a test was skipped (SKIP_RETURN_CODE in CMakeLists.txt).
SKIPPED = 77


def run_tests():
    """Runs the module's tests as unittest.main() does; the status is SKIPPED when every test was skipped
    (the machine cannot run them at all), so that ctest reports the test as skipped, not passed."""
    result = unittest.main(exit=False).result
    if not result.wasSuccessful():
        return 1
    return SKIPPED if result.testsRun and len(result.skipped) == result.testsRun else 0
