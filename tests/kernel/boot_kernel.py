"""The installed Debian kernel booted under QEMU on an emulated AC97 card: which kernel, and the run of
QEMU itself, stopped by its pid when the guest does not power off in time."""

import glob
import lzma
import os
import re
import resource
import shutil
import signal
import subprocess
import time
from dataclasses import dataclass

import initramfs


@dataclass
class Kernel:
    version: str
    image: str


def _version_key(version):
    return [int(part) if part.isdigit() else part for part in re.split(r"(\d+)", version)]


def newest_kernel_with(module):
    """The newest /boot/vmlinuz-* whose modules include `module`."""
    kernels = []
    for image in glob.glob("/boot/vmlinuz-*"):
        version = os.path.basename(image)[len("vmlinuz-"):]
        if initramfs.modules_with(version, module):
            kernels.append(Kernel(version, image))
    if not kernels:
        raise RuntimeError(f"no kernel in /boot has the module {module}: `make deps` installs linux-image-amd64")
    kernel = max(kernels, key=lambda k: _version_key(k.version))
    if not os.access(kernel.image, os.R_OK):
        raise RuntimeError(f"{kernel.image} cannot be read by this user")
    return kernel


_XZ_MAGIC = b"\xfd7zXZ\x00"


def bootable_image(kernel, folder):
    """The image QEMU boots. For a kernel that QEMU can enter directly (by its PVH entry point) and whose
    compressed image holds an xz stream, the uncompressed kernel, written into `folder`: decompressing it
    on the emulated processor is the slowest part of the boot. Otherwise the compressed image itself."""
    try:
        with open(f"/boot/config-{kernel.version}") as file:
            pvh = "CONFIG_PVH=y\n" in file.read()
    except FileNotFoundError:
        pvh = False
    with open(kernel.image, "rb") as file:
        data = file.read()
    start = data.find(_XZ_MAGIC)
    if not pvh or start < 0:
        return kernel.image
    # The stream is followed by the rest of the setup code, which the decompressor leaves unused.
    elf = lzma.LZMADecompressor(format=lzma.FORMAT_XZ).decompress(data[start:])
    if not elf.startswith(b"\x7fELF"):
        return kernel.image
    image = os.path.join(folder, "vmlinux")
    with open(image, "wb") as file:
        file.write(elf)
    return image


def _qemu():
    path = shutil.which("qemu-system-x86_64")
    if path is None:
        raise RuntimeError("qemu-system-x86_64 is missing: `make deps` installs qemu-system-x86")
    return path


def run(image, initrd, console, report, time_limit):
    """Boots the kernel image with the initramfs, the console on the first serial port (into the file `console`)
    and the checks' report on the second (into `report`). Returns how QEMU ended."""
    argv = [
        # The plain x86-64 processor: given more (-cpu max), the guest's libraries choose vector code that
        # the emulation runs more slowly.
        _qemu(), "-accel", "tcg", "-cpu", "qemu64", "-smp", "1", "-m", "512",
        # No default devices (graphics card, network card, drives): nothing to probe but the sound card.
        "-nodefaults", "-no-reboot", "-display", "none",
        "-audiodev", "none,id=silence", "-device", "AC97,audiodev=silence",
        "-kernel", image, "-initrd", initrd,
        # no_timer_check: on a busy host the emulated timer can look broken to the kernel's boot check,
        # which then stops the boot.
        "-append", "console=ttyS0 panic=-1 quiet no_timer_check",
        "-serial", f"file:{console}", "-serial", f"file:{report}",
    ]
    started = time.monotonic()
    used_before = _children_processor_time()
    qemu = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    try:
        output, _ = qemu.communicate(timeout=time_limit)
    except subprocess.TimeoutExpired:
        os.kill(qemu.pid, signal.SIGKILL)
        qemu.wait()
        return f"killed: the guest did not power off within {time_limit:.0f} s"
    finally:
        if qemu.poll() is None:
            os.kill(qemu.pid, signal.SIGKILL)
            qemu.wait()
    text = output.decode(errors="replace").strip()
    ended = (f"QEMU ended with status {qemu.returncode} after {time.monotonic() - started:.1f} s, "
             f"{_children_processor_time() - used_before:.1f} s of processor time")
    return ended + (f": {text}" if text else "")


def _children_processor_time():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime
