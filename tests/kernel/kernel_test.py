"""The programs against a real kernel: the newest installed Debian kernel boots under QEMU (TCG, no KVM
needed) on an emulated Intel ICH AC97 card with a SigmaTel STAC9700 codec, so every check reaches the
kernel's snd-intel8x0 driver, its AC97 codec layer and its control events.

The guest is an initramfs of busybox, the sound modules, the built programs with every library they load,
alsa-lib's configuration and what Qt's offscreen platform needs. Its /init runs each script of checks/ in
turn and reports on the second serial port; the first one carries the kernel's console, shown when
something fails. QEMU is killed by its pid when the guest has not powered off in time.

Usage: kernel_test.py BIN_DIR QT_PLUGIN...   (the build's bin folder, then the Qt plugins the desk loads)
"""

import concurrent.futures
import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass

import boot_kernel
import initramfs

HERE = os.path.dirname(os.path.abspath(__file__))

# Loaded by the guest's /init; any module of MODULES can be loaded by a check with modprobe.
CARD_MODULE = "snd-intel8x0"
MODULES = [CARD_MODULE, "snd-seq", "snd-seq-dummy", "snd-virmidi"]
# The build's files, in the program folder that the checks copy from (/opt/orvalo).
PROGRAM_FILES = ["orvalo", "orvalo-card", "Default.ovs"]
# Host programs the checks run, at their host paths.
HOST_PROGRAMS = ["amixer"]
# The sound server of a Debian 12 desktop, in its stock configuration, beside which the desk runs: PipeWire,
# its session manager WirePlumber with its command-line client, and the session bus WirePlumber asks for
# the card's device reservation. Their plugin folders go in whole; of SPA's, only those an ALSA card's
# sink and source use.
SOUND_SERVER_PROGRAMS = ["pipewire", "wireplumber", "wpctl", "dbus-daemon"]
SOUND_SERVER_PLUGIN_FOLDERS = [
    "/usr/lib/x86_64-linux-gnu/pipewire-0.3",
    "/usr/lib/x86_64-linux-gnu/wireplumber-0.4",
    *(f"/usr/lib/x86_64-linux-gnu/spa-0.2/{name}" for name in ("support", "alsa", "audioconvert",
                                                                "audiomixer", "control")),
]
# Their configuration, and the ALSA card profiles with which PipeWire drives the card's mixer.
SOUND_SERVER_CONFIGURATION = ["/usr/share/pipewire", "/usr/share/wireplumber", "/usr/share/alsa-card-profile"]
SESSION_BUS_CONFIGURATION = "/usr/share/dbus-1/session.conf"
# The guest must power off within this, which leaves the host's own work inside ctest's 600 s; a boot on a
# busy two-core machine takes about half of it, most of that in the checks beside PipeWire.
GUEST_TIME_LIMIT = 540
# ORVALO_KERNEL_CHECKS="20-registers 50-sequencer" runs only those checks, while one is being written.
ONLY = os.environ.get("ORVALO_KERNEL_CHECKS", "").split()

REPORT = re.compile(r"^=== (check|pass|fail|end)\b ?(\S*)(.*)$")


@dataclass
class Outcome:
    passed: bool
    when: str  # the guest's clock at its end, "at 12.3 s"
    output: str


def host_program(name):
    path = shutil.which(name)
    if path is None:
        raise RuntimeError(f"{name} is missing: `make deps` installs it (see PACKAGES in the Makefile)")
    return path


def build_initramfs(target, version, bin_dir, qt_plugins):
    archive = initramfs.Archive()
    busybox = host_program("busybox")
    if "static" not in subprocess.run(["file", "-L", busybox], capture_output=True, text=True).stdout:
        raise RuntimeError(f"{busybox} is not the static busybox: `make deps` installs busybox-static")
    archive.add_host_file("/bin/busybox", busybox)
    for applet in subprocess.run([busybox, "--list-full"], capture_output=True, text=True,
                                 check=True).stdout.split():
        if applet != "bin/busybox":
            archive.add_symlink("/" + applet, "/bin/busybox")
    for folder in ("/proc", "/sys", "/dev", "/tmp", "/run", "/root"):
        archive.add_folder(folder)

    initramfs.add_kernel_modules(archive, version, MODULES)
    for name in PROGRAM_FILES:
        path = os.path.join(bin_dir, name)
        if name.endswith(".ovs"):
            archive.add_host_file("/opt/orvalo/" + name, path)
        else:
            initramfs.add_program(archive, path, "/opt/orvalo/" + name, strip_debug=True)
    for name in HOST_PROGRAMS:
        initramfs.add_program(archive, host_program(name))
    for plugin in qt_plugins:
        initramfs.add_program(archive, plugin)
    # alsa-lib's configuration: the cards' definitions, not the use-case and topology files.
    archive.add_host_tree("/usr/share/alsa", skip=("ucm", "ucm2", "topology"))
    add_sound_server(archive)
    # fontconfig's configuration and one system font (fontconfig's own dependency): the desk lays out its
    # text with them.
    archive.add_host_tree("/etc/fonts")
    font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    archive.add_host_file(font, font)

    guest = os.path.join(HERE, "guest")
    archive.add_host_file("/init", os.path.join(guest, "init"))
    archive.add_host_file("/checks.sh", os.path.join(guest, "checks.sh"))
    archive.add_host_file("/fixtures/Last.ovs", os.path.join(HERE, "..", "fixtures", "Last.ovs"))
    for check in checks():
        archive.add_host_file(f"/checks/{check}.sh", os.path.join(HERE, "checks", check + ".sh"))
    archive.write(target)


def add_sound_server(archive):
    for name in SOUND_SERVER_PROGRAMS:
        initramfs.add_program(archive, host_program(name))
    for folder in SOUND_SERVER_PLUGIN_FOLDERS:
        if not os.path.isdir(folder):
            raise RuntimeError(f"{folder} is missing: `make deps` installs PipeWire and WirePlumber")
        for name in sorted(os.listdir(folder)):
            if name.endswith(".so"):
                initramfs.add_program(archive, os.path.join(folder, name))
    for folder in SOUND_SERVER_CONFIGURATION:
        archive.add_host_tree(folder)
    archive.add_host_file(SESSION_BUS_CONFIGURATION, SESSION_BUS_CONFIGURATION)
    # The bus daemon looks its user up by uid, and ends when the user is unknown.
    archive.add_data("/etc/passwd", b"root:x:0:0:root:/root:/bin/sh\n")
    archive.add_data("/etc/group", b"root:x:0:\n")
    # The guest's own WirePlumber settings, as its administrator would make them: no Bluetooth.
    guest = os.path.join(HERE, "guest")
    archive.add_host_file("/etc/wireplumber/bluetooth.lua.d/80-no-bluetooth.lua",
                          os.path.join(guest, "wireplumber-no-bluetooth.lua"))


def checks():
    """The names of the checks to run, in their order."""
    names = sorted(os.path.basename(path)[:-3] for path in glob.glob(os.path.join(HERE, "checks", "*.sh")))
    return [name for name in names if not ONLY or name in ONLY]


def parse_report(text):
    """{check: Outcome}, what the guest's /init printed outside any check, and whether the guest reached
    the end of its checks."""
    outcomes, current, output, outside, ended = {}, None, [], [], False
    for line in text.splitlines():
        match = REPORT.match(line)
        if not match:
            (output if current else outside).append(line)
            continue
        word, name = match.group(1), match.group(2)
        if word == "check":
            current, output = name, []
        elif word in ("pass", "fail") and name == current:
            outcomes[name] = Outcome(word == "pass", match.group(3).strip(), "\n".join(output))
            current, output = None, []
        elif word == "end":
            ended = True
    return outcomes, outside, ended


def main():
    bin_dir, qt_plugins = sys.argv[1], sys.argv[2:]
    kernel = boot_kernel.newest_kernel_with(CARD_MODULE)
    print(f"kernel {kernel.version}", flush=True)
    expected = checks()

    folder = tempfile.mkdtemp(prefix="orvalo-kernel-")
    try:
        started = time.monotonic()
        initrd = os.path.join(folder, "initrd")
        # The kernel's decompression and the archive are made side by side.
        with concurrent.futures.ThreadPoolExecutor(max_workers=1) as pool:
            image = pool.submit(boot_kernel.bootable_image, kernel, folder)
            build_initramfs(initrd, kernel.version, bin_dir, qt_plugins)
            image = image.result()
        print(f"initramfs {os.path.getsize(initrd) / 2**20:.0f} MiB; prepared in "
              f"{time.monotonic() - started:.1f} s; booting {image}", flush=True)
        console, report = os.path.join(folder, "console"), os.path.join(folder, "report")
        status = boot_kernel.run(image, initrd, console, report, GUEST_TIME_LIMIT)
        with open(report, errors="replace") as file:
            report_text = file.read()
        outcomes, outside, ended = parse_report(report_text)
        print(f"guest ran {time.monotonic() - started:.1f} s, {status}", flush=True)
        print("\n".join(outside), flush=True)

        failed = False
        for name in expected:
            outcome = outcomes.get(name, Outcome(False, "(not reported)", ""))
            print(f"{'ok  ' if outcome.passed else 'FAIL'} {name} {outcome.when}", flush=True)
            if not outcome.passed:
                failed = True
                print("    " + outcome.output.replace("\n", "\n    "))
        if failed or not ended:
            if not ended:
                print("the guest did not reach the end of its checks; its report:\n" + report_text)
            with open(console, errors="replace") as file:
                print("--- the guest's console ---\n" + file.read()[-20000:])
            return 1
        return 0
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    sys.exit(main())
