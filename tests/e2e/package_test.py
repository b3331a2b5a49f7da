"""The Debian package that CPack makes of the install: it holds exactly what `cmake --install` installs (with
Debian's compressed manual pages and changelog), lintian and appstreamcli accept it, and apt installs it,
the installed programs work from /usr/bin with the user's files in ~/.config/orvalo, and apt removes every
file again."""

import glob
import os
import re
import subprocess
import tempfile
import unittest

from orvalo_e2e import PATIENCE, read_ini, tool

PACKAGE = "orvalo"
METAINFO = "usr/share/metainfo/org.example.orvalo.metainfo.xml"
APT = ["apt-get", "-y", "-q", "-o", "DPkg::Lock::Timeout=300"]
QUIET_APT = dict(os.environ, DEBIAN_FRONTEND="noninteractive")


def run(*argv, **options):
    options.setdefault("timeout", 4 * PATIENCE)
    return subprocess.run(list(argv), capture_output=True, text=True, **options)


def package_state(name):
    """dpkg's state of a package ("installed", "config-files", ...), or "not-installed"."""
    result = run("dpkg-query", "-W", "-f=${db:Status-Status}", name)
    return result.stdout.strip() if result.returncode == 0 and result.stdout.strip() else "not-installed"


def installed_files(prefix):
    """The files and links under a folder, as paths relative to it."""
    found = set()
    for folder, _, names in os.walk(prefix):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), prefix))
    return found


def without_debian_additions(paths):
    """The package's files as the install puts them: manual pages uncompressed, no Debian changelog."""
    return {re.sub(r"^(usr/share/man/.*)\.gz$", r"\1", path) for path in paths
            if path != f"usr/share/doc/{PACKAGE}/changelog.gz"}


class Built:
    """The package, made once from the build under test into a temporary folder, unpacked, beside an install
    of the same build into a temporary prefix."""

    def __init__(self):
        self.folder = tempfile.TemporaryDirectory(prefix="orvalo-package-")
        self.root = self.folder.name
        os.chmod(self.root, 0o755)  # apt reads a local package as its own unprivileged user
        build = os.environ["ORVALO_BUILD_DIR"]
        made = run(os.environ["CPACK_COMMAND"], "--config", os.path.join(build, "CPackConfig.cmake"),
                   "-B", self.root)
        if made.returncode != 0:
            self.folder.cleanup()
            raise AssertionError(made.stdout + made.stderr)
        (self.deb,) = glob.glob(os.path.join(self.root, f"{PACKAGE}_*.deb"))
        self.contents = os.path.join(self.root, "contents")
        subprocess.run([tool("dpkg-deb"), "--extract", self.deb, self.contents], check=True)
        self.prefix = os.path.join(self.root, "prefix")
        subprocess.run([os.environ["CMAKE_COMMAND"], "--install", build, "--prefix",
                        os.path.join(self.prefix, "usr")], check=True, capture_output=True)


BUILT = None


def setUpModule():
    global BUILT
    BUILT = Built()


def tearDownModule():
    BUILT.folder.cleanup()


class Package(unittest.TestCase):
    def setUp(self):
        self.deb, self.contents, self.prefix = BUILT.deb, BUILT.contents, BUILT.prefix

    def control(self, field):
        return run(tool("dpkg-deb"), "--field", self.deb, field).stdout.strip()

    def test_packageHoldsTheInstallUnderUsr(self):
        packed = installed_files(self.contents)
        self.assertEqual(without_debian_additions(packed), installed_files(self.prefix))
        for path in ("usr/bin/orvalo", "usr/bin/orvalo-card", "usr/share/orvalo/Default.ovs",
                     "usr/share/applications/orvalo.desktop", "usr/share/icons/hicolor/48x48/apps/orvalo.png",
                     "usr/share/man/man1/orvalo.1.gz", "usr/share/man/man1/orvalo-card.1.gz",
                     f"usr/share/doc/{PACKAGE}/copyright", f"usr/share/doc/{PACKAGE}/changelog.gz", METAINFO):
            self.assertIn(path, packed)
        # Nothing installed may name the folder the package was staged in.
        for path in packed:
            with open(os.path.join(self.contents, path), "rb") as file:
                self.assertNotIn(b"_CPack_Packages", file.read(), path)

    def test_controlFieldsAreDebians(self):
        self.assertEqual(self.control("Package"), PACKAGE)
        self.assertEqual(self.control("Section"), "sound")
        self.assertEqual(self.control("Priority"), "optional")
        self.assertRegex(self.control("Maintainer"), r"^[^<>]+ <[^@<>\s]+@[^@<>\s]+>$")
        # dpkg-shlibdeps found the libraries the programs link; the SVG image plugin's library, which the
        # program icon needs and no program links, is named by the package itself.
        depends = self.control("Depends")
        for library in ("libc6", "libstdc++6", "libqt6widgets6", "libqt6svg6"):
            self.assertRegex(depends, rf"(^|, ){re.escape(library)} \(>= ", depends)
        self.assertEqual(self.control("Recommends"), "qt6-wayland, qt6-translations-l10n")
        summary, *extended = self.control("Description").splitlines()
        self.assertLess(len(summary), 80)
        self.assertTrue(extended and all(line.startswith(" ") for line in extended), extended)

    def test_lintianReportsNoError(self):
        result = run(tool("lintian"), "--fail-on", "error", self.deb)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertNotRegex(result.stdout, r"(?m)^E: ")

    def test_metainfoIsValidAndNamesThisRelease(self):
        metainfo = os.path.join(self.contents, METAINFO)
        result = run(tool("appstreamcli"), "validate", "--no-net", "--pedantic", metainfo)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        with open(metainfo, encoding="utf-8") as file:
            text = file.read()
        newest = re.search(r"<release\s+version=\"([^\"]+)\"", text)
        self.assertEqual(newest and newest.group(1), self.control("Version"))
        self.assertIn(f"<url type=\"homepage\">{self.control('Homepage')}</url>", text)
        self.assertRegex(text, r"<image[^>]*>https://[^<]+\.png</image>")
        self.assertIn("<launchable type=\"desktop-id\">orvalo.desktop</launchable>", text)

    def test_copyrightIsMachineReadableAndNamesTheFontLicence(self):
        with open(os.path.join(self.contents, f"usr/share/doc/{PACKAGE}/copyright"), encoding="utf-8") as file:
            paragraphs = [block for block in file.read().split("\n\n") if block.strip()]
        self.assertTrue(paragraphs[0].startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"))
        font = [block for block in paragraphs if block.startswith("Files: resources/fonts/")]
        self.assertEqual(len(font), 1)
        self.assertRegex(font[0], r"(?m)^License: bitstream-vera\b")
        self.assertTrue(any(block.startswith("License: bitstream-vera\n") for block in paragraphs))


class AptInstall(unittest.TestCase):
    """apt itself installs the package on this machine and removes it again. Only as root, and only where no
    Orvalo package is installed: the test never touches a package of the user's, and never leaves its own."""

    def setUp(self):
        if os.geteuid() != 0:
            self.skipTest("installing a package with apt needs root; run the tests as root to include it")
        state = package_state(PACKAGE)
        if state != "not-installed":
            self.skipTest(f"an {PACKAGE} package is on this machine already ({state}); it is left alone")
        self.folder = tempfile.TemporaryDirectory(prefix="orvalo-apt-")
        self.addCleanup(self.folder.cleanup)
        self.home = os.path.join(self.folder.name, "home")
        self.runtime = os.path.join(self.folder.name, "runtime")
        for folder in (self.home, self.runtime):
            os.makedirs(folder, mode=0o700)

    def apt(self, *args):
        result = run(*APT, *args, env=QUIET_APT)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        return result

    def remove_whatever_is_left(self, brought):
        """The cleanup: the package and whatever it brought with it, if a check stopped the test early."""
        left = [name for name in brought if package_state(name) != "not-installed"]
        if left:
            run(*APT, "purge", *left, env=QUIET_APT)
        self.assertEqual(package_state(PACKAGE), "not-installed")

    def run_installed(self, *argv):
        env = {key: value for key, value in os.environ.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME")}
        env.update({"HOME": self.home, "XDG_RUNTIME_DIR": self.runtime})
        return run(*argv, env=env, cwd=self.home, timeout=PATIENCE)

    def test_aptInstallsTheProgramsAndRemovesEveryFile(self):
        deb = BUILT.deb
        # What the install brings besides the package: dependencies this machine lacks, removed again after.
        plan = self.apt("install", "--simulate", "--no-install-recommends", deb).stdout
        brought = [PACKAGE] + [name for name in re.findall(r"(?m)^Inst (\S+)", plan)
                               if name != PACKAGE and package_state(name) == "not-installed"]
        self.addCleanup(self.remove_whatever_is_left, brought)
        self.apt("install", "--no-install-recommends", deb)
        self.assertEqual(package_state(PACKAGE), "installed")
        files = [path for path in run("dpkg-query", "-L", PACKAGE).stdout.splitlines()
                 if os.path.isfile(path) or os.path.islink(path)]
        self.assertIn("/usr/bin/orvalo", files)
        self.assertIn("/usr/bin/orvalo-card", files)

        dump = self.run_installed("/usr/bin/orvalo-card", "dump")
        self.assertEqual(dump.returncode, 0, dump.stderr)
        self.assertIn("0x02=0x8000", dump.stdout)  # the master muted, as the codec powers on
        orvalo = self.run_installed("/usr/bin/orvalo", "EXIT")
        self.assertEqual(orvalo.returncode, 0, orvalo.stdout + orvalo.stderr)
        # Root may write to /usr/bin, yet an installed Orvalo keeps its files in the configuration folder.
        config = os.path.join(self.home, ".config", "orvalo")
        self.assertEqual(sorted(os.listdir(config)), ["Last.ovs", "Orvalo.INI"])
        self.assertEqual(sorted(os.listdir("/usr/share/orvalo")), ["Default.ovs"])
        self.assertNotIn("Last.ovs", os.listdir("/usr/bin"))
        shipped = read_ini("/usr/share/orvalo/Default.ovs")
        saved = read_ini(os.path.join(config, "Last.ovs"))
        self.assertEqual({key: saved.get(key) for key in shipped}, shipped)
        self.assertIn("0x02=0x0606", self.run_installed("/usr/bin/orvalo-card", "dump").stdout)

        self.apt("remove", PACKAGE)
        self.assertEqual(package_state(PACKAGE), "not-installed")
        self.assertEqual([path for path in files if os.path.lexists(path)], [])
        for folder in ("/usr/share/orvalo", f"/usr/share/doc/{PACKAGE}"):
            self.assertFalse(os.path.exists(folder), folder)


if __name__ == "__main__":
    unittest.main()
