"""Without XDG_RUNTIME_DIR the programs make a runtime folder of the user's own in the temporary folder,
which every user may write to. Names there that another user took first (Qt's runtime-<user>, the
programs' own orvalo-<uid>) stop no start of the user's: an EXIT start restores and saves, a desk runs and
a second start finds it. Nothing, Qt included, says a word about the folder."""

import os
import pwd
import signal
import subprocess
import unittest

from orvalo_e2e import PATIENCE, Display, EndToEndTest, ProgramFolder, on_emulated_card, run_tests, tool


class RuntimeFolder(EndToEndTest):
    def test_namesAnotherUserTookInTheTemporaryFolderStopNoStartAndNothingIsSaid(self):
        if os.geteuid() != 0:
            self.skipTest("planting another user's folders needs root")
        display = Display(self.processes, self.root)
        program = ProgramFolder(self.root)
        user = pwd.getpwnam("nobody")
        temp = self.subfolder("tmp")
        os.chmod(temp, 0o1777)
        os.chmod(self.root, 0o755)
        for path in (program.folder, program.home):
            os.chown(path, user.pw_uid, user.pw_gid)
        # Taken first by another user (root here), for the nobody user whose starts these are.
        for name in (f"runtime-{user.pw_name}", f"orvalo-{user.pw_uid}"):
            os.mkdir(os.path.join(temp, name), 0o755)
        program.ready_file = os.path.join(program.home, "ready")
        env = program.env(display)
        del env["XDG_RUNTIME_DIR"]
        env["TMPDIR"] = temp
        runner = [tool("setpriv"), f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}", "--clear-groups"]

        def start_exit():
            result = subprocess.run([*runner, *on_emulated_card([program.orvalo, "EXIT"])], env=env,
                                    cwd=self.root, capture_output=True, text=True, timeout=PATIENCE)
            return result.returncode, result.stderr

        self.assertEqual(start_exit(), (0, ""))
        self.assertTrue(os.path.exists(program.path("Last.ovs")), "the EXIT start saved the desk")
        runtime = os.path.join(temp, f"orvalo-{user.pw_uid}.1")
        self.assertTrue(os.path.exists(os.path.join(runtime, "orvalo", "card")))
        self.assertEqual(os.listdir(os.path.join(temp, f"runtime-{user.pw_name}")), [])

        os.remove(program.ready_file)
        log = os.path.join(self.root, "desk.log")
        with open(log, "wb") as output:
            desk = self.processes.start([*runner, *on_emulated_card([program.orvalo])], env=env, cwd=self.root,
                                        stdout=output, stderr=subprocess.STDOUT)
        program.log = log
        program.wait_ready(desk)
        self.assertEqual(start_exit(), (0, "Orvalo: a desk is already running; nothing restored\n"))
        os.kill(desk.pid, signal.SIGTERM)
        self.assertEqual(self.wait_exit(desk), 0)
        self.assertEqual(program.output(), "")


if __name__ == "__main__":
    run_tests()
