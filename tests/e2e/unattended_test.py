"""`orvalo EXIT` with no display at all, as a boot or login script runs it. Whatever goes wrong, nobody can
answer a box: each one becomes a line on standard error, the run ends by itself, its exit status says that
something went wrong, and the files of the last good run are left as they were."""

import errno
import os
import pwd
import shutil
import subprocess
import unittest

from orvalo_e2e import (PATIENCE, EndToEndTest, ProgramFolder, on_emulated_card, read_ini, readable_suppressions,
                        tool)

NO_DEVICE = "Orvalo: ERROR: Could not activate AC97 mixer?\n"
NOT_READY = "AC97 VXD Handler: FATAL: AC97 Codec not ready?\n"
SAVE_FAILED = "Orvalo: ERROR: Could not save the current mixer snapshot (Last.ovs)?\n"


class Run:
    """One finished `orvalo EXIT`: its exit status and what it wrote on each stream."""

    def __init__(self, argv, env, cwd, timeout):
        try:
            result = subprocess.run(on_emulated_card(argv + ["EXIT"]), env=env, cwd=cwd, capture_output=True, text=True,
                                    timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"orvalo EXIT did not end within {timeout:.0f} s") from None
        self.status, self.stdout, self.stderr = result.returncode, result.stdout, result.stderr


class UnattendedTest(EndToEndTest):
    def check_outcome(self, run, stderr, status):
        self.assertEqual((run.status, run.stderr, run.stdout), (status, stderr, ""))

    def good_run(self, run):
        """A run on a working card, which leaves the files and the codec a faulty run must not spoil."""
        self.check_outcome(run(), "", 0)


class ProgramFolderRuns(UnattendedTest):
    """The program in a folder of its own, which keeps its files beside itself."""

    def setUp(self):
        super().setUp()
        self.program = ProgramFolder(self.root)
        with open(self.program.path("Last.ovs"), "w", encoding="utf-8") as file:
            file.write("[VOLUMES]\nLine=12\nMaster=20\n[MUTES]\nCd=1\n[LABELS]\nLine=Bass\n")
        self.good_run(self.run_exit)
        self.last_desk = self.file("Last.ovs")
        self.settings = self.file("Orvalo.INI")
        self.registers = self.program.registers()

    def run_exit(self):
        return Run([self.program.orvalo], self.program.env(), self.root, PATIENCE)

    def file(self, name):
        with open(self.program.path(name), "rb") as file:
            return file.read()

    def test_missingDeviceIsToldOnStandardErrorAndLeavesEverythingAlone(self):
        os.utime(self.program.path("Last.ovs"), (1_000_000_000, 1_000_000_000))
        self.program.card("fault", "no-device")

        self.check_outcome(self.run_exit(), NO_DEVICE, 1)

        self.assertEqual(self.file("Last.ovs"), self.last_desk)
        self.assertEqual(os.stat(self.program.path("Last.ovs")).st_mtime, 1_000_000_000)
        self.assertEqual(self.file("Orvalo.INI"), self.settings)
        self.program.card("fault", "none")
        self.assertEqual(self.program.registers(), self.registers)

    def test_aRunWithoutAWindowKeepsTheStoredPlace(self):
        settings = b"[Misc]\nWorkingDir=/tmp/\n\n[WindowPlacement]\nLeft=1000\nTop=700\n"
        with open(self.program.path("Orvalo.INI"), "wb") as file:
            file.write(settings)
        self.good_run(self.run_exit)
        self.assertEqual(self.file("Orvalo.INI"), settings)

    def test_codecNotReadyIsToldOnStandardErrorAndTheRunGoesOnToItsEnd(self):
        self.program.card("fault", "not-ready")

        self.check_outcome(self.run_exit(), NOT_READY, 1)

        # Nothing reached the codec, so the desk read back from it at the close is the last good one.
        self.assertEqual(read_ini(self.program.path("Last.ovs")), self.parsed(self.last_desk))
        self.assertEqual(self.file("Orvalo.INI"), self.settings)
        self.program.card("fault", "none")
        self.assertEqual(self.program.registers(), self.registers)

    def parsed(self, contents):
        copy = os.path.join(self.root, "expected.ovs")
        with open(copy, "wb") as file:
            file.write(contents)
        return read_ini(copy)


class FullDiskRuns(UnattendedTest):
    """An installed program, which keeps its files in the configuration folder, on a disk that fills up.
    A small tmpfs of its own is the full disk where the test may mount one; elsewhere the configuration
    folder becomes unwritable, which fails the save the same way."""

    def setUp(self):
        super().setUp()
        prefix = os.path.join(self.root, "prefix")
        os.makedirs(os.path.join(prefix, "bin"))
        os.makedirs(os.path.join(prefix, "share", "orvalo"))
        shutil.copy2(os.path.join(os.environ["ORVALO_BIN_DIR"], "orvalo"), os.path.join(prefix, "bin"))
        shutil.copy2(os.path.join(os.environ["ORVALO_BIN_DIR"], "Default.ovs"),
                     os.path.join(prefix, "share", "orvalo"))
        self.orvalo = os.path.join(prefix, "bin", "orvalo")
        self.config = self.subfolder("config")
        self.files = os.path.join(self.config, "orvalo")
        self.card = ProgramFolder(self.subfolder("card"))
        self.env = dict(self.card.env(), XDG_CONFIG_HOME=self.config)
        self.runner = []
        self.mounted = self.mount_small_tmpfs()

    def mount_small_tmpfs(self):
        if os.geteuid() != 0:
            return False
        result = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k,mode=0755", "tmpfs", self.config],
                                capture_output=True, timeout=PATIENCE)
        if result.returncode != 0:
            return False
        self.addCleanup(subprocess.run, ["umount", self.config], timeout=PATIENCE)
        return True

    def run_exit(self):
        return Run(self.runner + [self.orvalo], self.env, self.root, PATIENCE)

    def fill_the_disk(self):
        filler = os.open(os.path.join(self.config, "filler"), os.O_WRONLY | os.O_CREAT, 0o644)
        try:
            while True:
                os.write(filler, b"\0" * 4096)
        except OSError as error:
            if error.errno != errno.ENOSPC:
                raise
        finally:
            os.close(filler)

    def make_the_files_unwritable(self):
        if os.geteuid() == 0:
            # Root may write anywhere: the program runs as an unprivileged user who owns everything but
            # the folder of its files.
            user = pwd.getpwnam("nobody")
            for folder, _, names in os.walk(self.root):
                os.chown(folder, user.pw_uid, user.pw_gid)
                for name in names:
                    os.chown(os.path.join(folder, name), user.pw_uid, user.pw_gid)
                os.chmod(folder, 0o755 if folder != self.card.runtime else 0o700)
            os.chown(self.files, 0, 0)
            self.runner = [tool("setpriv"), f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}",
                           "--clear-groups"]
            self.env["LSAN_OPTIONS"] = readable_suppressions(self.env.get("LSAN_OPTIONS", ""), self.root)
        os.chmod(self.files, 0o555)
        self.addCleanup(os.chmod, self.files, 0o755)  # so that the temporary folder can go

    def test_failedExitSaveIsToldOnStandardErrorAndKeepsTheLastDesk(self):
        self.good_run(self.run_exit)
        with open(os.path.join(self.files, "Last.ovs"), "rb") as file:
            last_desk = file.read()
        with open(os.path.join(self.files, "Orvalo.INI"), "rb") as file:
            settings = file.read()

        if self.mounted:
            self.fill_the_disk()
        else:
            self.make_the_files_unwritable()
        self.check_outcome(self.run_exit(), SAVE_FAILED, 1)

        with open(os.path.join(self.files, "Last.ovs"), "rb") as file:
            self.assertEqual(file.read(), last_desk)
        with open(os.path.join(self.files, "Orvalo.INI"), "rb") as file:
            self.assertEqual(file.read(), settings)
        # No temporary file left behind either.
        self.assertEqual(sorted(os.listdir(self.files)), ["Last.ovs", "Orvalo.INI"])


if __name__ == "__main__":
    unittest.main()
