"""The handheld port as `make package` zips it: the layout port launchers
expect, port.json, the aarch64 program and its DRM raylib, the screenshot,
the licences, the launch script run in a stand-in launcher, and every ELF
file asking for no C or C++ run-time newer than old firmwares carry; the
program starts under qemu-user on the handheld build root's glibc 2.31.
    python3 tests/package/package_test.py dist/cindervault.zip"""
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import png  # noqa: E402

ZIP = os.environ.get("CV_PACKAGE", "dist/cindervault.zip")
CHECKOUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
# the Debian 11 root the port is built in (tools/deps.sh aarch64)
BULLSEYE = os.path.join(CHECKOUT, ".deps", "bullseye")
GAME = "cindervault/cindervault/"
# raylib under its soname: libraylib.so.600 for 6.0, and so on for a later 6.x
RAYLIB_NAME = re.compile(r"libraylib\.so\.6\d\d")
ENTRIES = {
    "cindervault/port.json": 0o644,
    "cindervault/README.md": 0o644,
    "cindervault/screenshot.png": 0o644,
    "cindervault/Cindervault.sh": 0o755,
    GAME + "cindervault": 0o755,
    GAME + "libraylib.so.6NN": 0o755,
    GAME + "LICENSE": 0o644,
    GAME + "LICENSE-raylib.txt": 0o644,
    GAME + "LICENSE-unifont.txt": 0o644,
    GAME + "LICENSE-noto-cjk.txt": 0o644,
}
EM_AARCH64 = 183
# The newest symbol versions a firmware must have: aarch64's first glibc, 2.17
# (ArkOS's Ubuntu 19.10 base has 2.30), and no more than GCC 10's libstdc++.
NEWEST = {"GLIBC": (2, 17), "GLIBCXX": (3, 4, 28), "CXXABI": (1, 3, 12)}


def needed(path):
    """The shared libraries an ELF file names."""
    out = subprocess.run(["readelf", "-d", path], capture_output=True, text=True, check=True).stdout
    return re.findall(r"\(NEEDED\)\s+Shared library: \[([^]]+)\]", out)


def version_needs(path):
    """Each library an ELF file asks symbol versions of, with the newest version
    it asks of each family (GLIBC, GLIBCXX, CXXABI...)."""
    out = subprocess.run(["readelf", "-V", "-W", path], capture_output=True, text=True, check=True).stdout
    newest = {}
    for family, number in re.findall(r"Name: ([A-Z]+)_([0-9.]+)", out):
        version = tuple(int(part) for part in number.split("."))
        newest[family] = max(newest.get(family, version), version)
    return newest


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="cv-package-")
        with zipfile.ZipFile(ZIP) as z:
            cls.infos = {info.filename: info for info in z.infolist()}
            z.extractall(cls.scratch)
        cls.port = os.path.join(cls.scratch, "cindervault")
        cls.raylib = next((os.path.basename(name) for name in cls.infos
                           if RAYLIB_NAME.fullmatch(os.path.basename(name))), "libraylib.so.6NN")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.scratch, name)

    def test_entries_and_their_modes(self):
        entries = {name.replace("libraylib.so.6NN", self.raylib): mode for name, mode in ENTRIES.items()}
        self.assertEqual(set(self.infos), set(entries))
        for name, mode in entries.items():
            self.assertEqual(self.infos[name].external_attr >> 16 & 0o777, mode, name)

    def test_port_json(self):
        with open(self.path("cindervault/port.json")) as f:
            port = json.load(f)
        self.assertEqual(port["version"], 2)
        self.assertEqual(port["name"], "cindervault.zip")
        # what the launcher copies into its ports folder
        self.assertEqual(port["items"], ["Cindervault.sh", "cindervault/"])
        for item in port["items"]:
            self.assertTrue(os.path.exists(os.path.join(self.port, item)), item)
        attr = port["attr"]
        self.assertEqual(attr["title"], "Cindervault")
        for key in ("desc", "inst"):
            self.assertIsInstance(attr[key], str, key)
            self.assertTrue(attr[key], key)
        for key in ("genres", "porter"):
            self.assertIsInstance(attr[key], list, key)
            self.assertTrue(attr[key], key)
        self.assertEqual(attr["image"], {"screenshot": "screenshot.png"})
        self.assertIs(attr["rtr"], True)
        self.assertIsNone(attr["runtime"])
        self.assertEqual(attr["reqs"], [])
        self.assertEqual(attr["arch"], ["aarch64"])

    def test_program_and_raylib_are_aarch64_and_drm(self):
        for name in ("cindervault", self.raylib):
            with open(self.path(GAME + name), "rb") as f:
                head = f.read(20)
            self.assertEqual(head[:5], b"\x7fELF\x02", name)  # 64-bit
            self.assertEqual(struct.unpack_from("<H", head, 18)[0], EM_AARCH64, name)
        program = needed(self.path(GAME + "cindervault"))
        self.assertIn(self.raylib, program)
        # the C++ run-time is inside: firmwares carry older ones
        self.assertNotIn("libstdc++.so.6", program)
        library = needed(self.path(GAME + self.raylib))
        for drm in ("libdrm.so.2", "libgbm.so.1", "libEGL.so.1", "libGLESv2.so.2"):
            self.assertIn(drm, library)
        for name in program + library:
            self.assertNotRegex(name, r"^lib(X|x|GL\.|GLX|glfw|wayland)", name)

    def test_no_elf_file_asks_for_a_newer_run_time_than_old_firmwares_carry(self):
        elves = []
        for name in self.infos:
            with open(self.path(name), "rb") as f:
                if f.read(4) == b"\x7fELF":
                    elves.append(name)
        self.assertEqual(sorted(elves), [GAME + "cindervault", GAME + self.raylib])
        for name in elves:
            newest = version_needs(self.path(name))
            self.assertIn("GLIBC", newest, name)
            for family, limit in NEWEST.items():
                if family in newest:
                    self.assertLessEqual(newest[family], limit, f"{name} asks for {family}_{newest[family]}")
            found = ", ".join(f"{family}_{'.'.join(map(str, v))}" for family, v in sorted(newest.items()))
            print(f"\n{name}: newest versions asked for: {found}", file=sys.stderr)

    def test_program_starts_on_glibc_2_31(self):
        # qemu-user runs it with the build root's arm64 C library and the
        # libdrm, GBM, EGL and GLES2 of Debian 11; raylib comes from beside it
        program = self.path(GAME + "cindervault")
        os.chmod(program, 0o755)  # extracting drops the mode
        result = subprocess.run(["qemu-aarch64", "-L", BULLSEYE, program, "--version"],
                                capture_output=True, text=True, timeout=60)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stdout, r"^cindervault \S+\n$")
        libc = subprocess.run(["qemu-aarch64", "-L", BULLSEYE, os.path.join(BULLSEYE, "lib/aarch64-linux-gnu/libc.so.6")],
                              capture_output=True, text=True, timeout=60).stdout
        self.assertIn("release version 2.31", libc.splitlines()[0])

    def test_screenshot_is_the_640_by_480_screen(self):
        width, height, channels, rows = png.read(self.path("cindervault/screenshot.png"))
        self.assertEqual((width, height), (640, 480))
        colours = {bytes(row[x * channels:x * channels + 3]) for row in rows[::16] for x in range(0, width, 16)}
        self.assertGreater(len(colours), 8, "a nearly blank picture")

    def test_licences(self):
        expected = {
            "LICENSE": "MIT License",
            "LICENSE-raylib.txt": "Ramon Santamaria",
            "LICENSE-unifont.txt": "GNU GENERAL PUBLIC LICENSE",
            "LICENSE-noto-cjk.txt": "SIL OPEN FONT LICENSE",
        }
        for name, words in expected.items():
            with open(self.path(GAME + name), encoding="utf-8") as f:
                self.assertIn(words, f.read(), name)

    def test_launch_script_in_a_stand_in_launcher(self):
        # a control folder as the launcher installs it, a ports folder, and a
        # program that writes down how it was started
        home = os.path.join(self.scratch, "home")
        control = os.path.join(home, ".local/share/PortMaster")
        roms = os.path.join(self.scratch, "roms")
        os.makedirs(control)
        os.makedirs(os.path.join(roms, "ports"))
        record = os.path.join(self.scratch, "record.txt")
        helper = os.path.join(control, "gptokeyb")
        with open(helper, "w") as f:
            f.write(f'#!/bin/sh\necho "gptokeyb $*" >>{record}\n')
        os.chmod(helper, 0o755)
        with open(os.path.join(control, "control.txt"), "w") as f:
            f.write(f'directory="{roms.lstrip("/")}"\n'
                    "CFW_NAME=stand-in\n"
                    "get_controls() { :; }\n"
                    f"GPTOKEYB={helper}\n"
                    'ESUDO=""\n'
                    f"pm_finish() {{ echo finished >>{record}; }}\n")
        shutil.copytree(self.port, os.path.join(roms, "ports", "cindervault-port"))
        ports = os.path.join(roms, "ports")
        shutil.move(os.path.join(ports, "cindervault-port", "Cindervault.sh"), ports)
        shutil.move(os.path.join(ports, "cindervault-port", "cindervault"), ports)
        game = os.path.join(ports, "cindervault")
        with open(os.path.join(game, "cindervault"), "w") as f:
            f.write("#!/bin/sh\n"
                    f'{{ echo "pwd=$(pwd)"; echo "save=$TOVREN_SAVE_DIR"; echo "libs=$LD_LIBRARY_PATH"; }} >>{record}\n')
        os.chmod(os.path.join(game, "cindervault"), 0o755)
        env = {"PATH": os.environ["PATH"], "HOME": home}
        result = subprocess.run(["bash", os.path.join(ports, "Cindervault.sh")], env=env, cwd=self.scratch,
                                capture_output=True, text=True, timeout=30)
        self.assertEqual(result.returncode, 0, result.stderr)
        # the helper runs beside the game, so it may write down its start last
        deadline = time.monotonic() + 10
        while True:
            with open(record) as f:
                lines = f.read().splitlines()
            if "gptokeyb cindervault" in lines or time.monotonic() > deadline:
                break
            time.sleep(0.05)
        self.assertIn("gptokeyb cindervault", lines)
        self.assertIn(f"pwd={game}", lines)
        self.assertIn(f"save={game}/saves", lines)
        self.assertTrue(os.path.isdir(os.path.join(game, "saves")))
        libs = next(line for line in lines if line.startswith("libs="))
        self.assertEqual(libs[len("libs="):].split(":")[0], game)
        self.assertGreater(lines.index("finished"), lines.index(f"pwd={game}"))


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        ZIP = sys.argv.pop(1)
    unittest.main(verbosity=2)
