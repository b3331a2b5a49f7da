"""The guest's root file system: an initramfs, built on the host as a newc cpio archive that the kernel
unpacks into its root before it runs /init. Host files keep their paths in the guest, so that programs find
their libraries, plugins and configuration where they were built to look."""

import gzip
import lzma
import os
import re
import subprocess
import tempfile

_NEWC_MAGIC = b"070701"
_TRAILER = "TRAILER!!!"


class Archive:
    """The guest's files by path, written out as one archive. Parent folders are added as needed."""

    def __init__(self):
        self._entries = {}

    def add_data(self, path, data, mode=0o644):
        self._add_parents(path)
        self._entries[path] = (0o100000 | mode, data)

    def add_host_file(self, path, host_path):
        """A host file's contents (a link followed), executable if the host file is."""
        with open(host_path, "rb") as file:
            data = file.read()
        self.add_data(path, data, 0o755 if os.access(host_path, os.X_OK) else 0o644)

    def add_host_tree(self, host_folder, skip=()):
        """Every file under a host folder at the same path, leaving out the subfolders named in `skip`."""
        for folder, subfolders, files in os.walk(host_folder):
            subfolders[:] = sorted(name for name in subfolders if name not in skip)
            for name in files:
                path = os.path.join(folder, name)
                if os.path.isfile(path):
                    self.add_host_file(path, path)

    def add_folder(self, path, mode=0o755):
        self._add_parents(path)
        self._entries.setdefault(path, (0o040000 | mode, b""))

    def add_symlink(self, path, target):
        self._add_parents(path)
        self._entries[path] = (0o120000 | 0o777, target.encode())

    def has(self, path):
        return path in self._entries

    def _add_parents(self, path):
        parent = os.path.dirname(path)
        if parent not in ("/", ""):
            self.add_folder(parent)

    def write(self, target):
        with open(target, "wb") as out:
            # Folders before what they hold: sorted paths put each parent first.
            for number, path in enumerate(sorted(self._entries), start=1):
                mode, data = self._entries[path]
                _write_entry(out, number, path.lstrip("/"), mode, data)
            _write_entry(out, 0, _TRAILER, 0, b"")


def _write_entry(out, inode, name, mode, data):
    encoded = name.encode() + b"\0"
    fields = (inode, mode, 0, 0, 2 if mode & 0o040000 else 1, 0, len(data), 0, 0, 0, 0, len(encoded), 0)
    header = _NEWC_MAGIC + b"".join(b"%08X" % field for field in fields)
    out.write(header + encoded + _padding(len(header) + len(encoded)))
    out.write(data + _padding(len(data)))


def _padding(length):
    return b"\0" * (-length % 4)


def add_program(archive, host_path, guest_path=None, strip_debug=False):
    """An executable or shared object and every library it loads, each at the path the host's dynamic
    loader resolves it to. `strip_debug` leaves out the debugging information, which the guest has no use
    for and which would make up most of the archive in a build with it."""
    if strip_debug:
        with tempfile.TemporaryDirectory() as folder:
            stripped = os.path.join(folder, os.path.basename(host_path))
            subprocess.run(["objcopy", "--strip-debug", host_path, stripped], check=True)
            archive.add_host_file(guest_path or host_path, stripped)
    else:
        archive.add_host_file(guest_path or host_path, host_path)
    for library in shared_libraries(host_path):
        if not archive.has(library):
            archive.add_host_file(library, library)


def shared_libraries(host_path):
    """The libraries, the dynamic loader among them, that ldd lists for a file: all of them, not only its
    direct needs."""
    result = subprocess.run(["ldd", host_path], capture_output=True, text=True, check=True)
    libraries = []
    for line in result.stdout.splitlines():
        if "not found" in line:
            raise RuntimeError(f"{host_path} needs a library the host lacks: {line.strip()}")
        match = re.search(r"(?:=>\s*)?(/\S+)\s+\(0x", line)
        if match:
            libraries.append(match.group(1))
    return libraries


def add_kernel_modules(archive, version, names):
    """The named kernel modules of a kernel version with every module they need (by modules.dep), stored
    uncompressed, and a modules.dep of exactly those, so that the guest's modprobe loads any of them with
    what it needs."""
    folder = f"/lib/modules/{version}"
    needs = _module_dependencies(os.path.join(folder, "modules.dep"))
    by_name = {_module_name(path): path for path in needs}
    wanted = []
    for name in names:
        path = by_name.get(_normal(name))
        if path is None:
            raise RuntimeError(f"the kernel {version} has no module {name}")
        for module in [path, *needs[path]]:
            if module not in wanted:
                wanted.append(module)
    lines = []
    for module in wanted:
        stored = _uncompressed_name(module)
        archive.add_data(os.path.join(folder, stored), _read_module(os.path.join(folder, module)))
        lines.append(f"{stored}: " + " ".join(_uncompressed_name(need) for need in needs[module]))
    archive.add_data(os.path.join(folder, "modules.dep"), ("\n".join(lines) + "\n").encode())


def modules_with(version, name):
    """Whether a kernel version's modules.dep lists the named module."""
    try:
        needs = _module_dependencies(f"/lib/modules/{version}/modules.dep")
    except FileNotFoundError:
        return False
    return any(_module_name(path) == _normal(name) for path in needs)


def _module_dependencies(dep_file):
    needs = {}
    with open(dep_file) as file:
        for line in file:
            module, _, rest = line.partition(":")
            if module:
                needs[module.strip()] = rest.split()
    return needs


_COMPRESSED = (".xz", ".gz", ".zst")


def _uncompressed_name(path):
    for suffix in _COMPRESSED:
        if path.endswith(suffix):
            return path[: -len(suffix)]
    return path


def _module_name(path):
    return _normal(os.path.basename(_uncompressed_name(path))[: -len(".ko")])


def _normal(name):
    return name.replace("_", "-")


def _read_module(path):
    with open(path, "rb") as file:
        data = file.read()
    if path.endswith(".xz"):
        return lzma.decompress(data)
    if path.endswith(".gz"):
        return gzip.decompress(data)
    if path.endswith(".zst"):
        # Neither Python's library nor busybox's modprobe reads zstd.
        raise RuntimeError(f"{path}: zstd-compressed modules are not supported")
    return data
