"""The handheld port as `make package` lays it out, in both of its forms:
dist/cindervault/ as a port is submitted to the launcher's repository, and
dist/cindervault.zip as the launcher's installer takes it. Checked: the
layouts and the rules the launcher's submission check and installer apply to
them, port.json, gameinfo.xml, the README, the pictures, the licences, the
launch script (its template lines, and run in a stand-in launcher), every
ELF file's architecture, libraries and symbol versions; and the zip's own
program, run under qemu-user on the Debian 11 root's glibc 2.31, SDL 2.0.14
and Mesa, drawing the title, the lobby and the boss as the desktop build does.
    CV_BINARY=build/cindervault python3 tests/package/package_test.py dist"""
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
import xml.etree.ElementTree as ET
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import png  # noqa: E402
from harness import RUN_LIMIT, Xvfb, game_env  # noqa: E402

DIST = os.environ.get("CV_DIST", "dist")
# the desktop build, whose pictures the shipped program's must match
DESKTOP = os.environ.get("CV_BINARY", "build/cindervault")
CHECKOUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
# the Debian 11 root the port is built in (tools/deps.sh aarch64)
BULLSEYE = os.path.join(CHECKOUT, ".deps", "bullseye")
NAME = "cindervault"
SCRIPT = "Cindervault.sh"
# raylib under its soname: libraylib.so.600 for 6.0, and so on for a later 6.x
RAYLIB = re.compile(r"libraylib\.so\.6\d\d")
# the game folder, the same in both forms, and each file's mode
GAME = {
    "cindervault": 0o755,
    "libs.aarch64/libraylib.so.6NN": 0o755,
    "licenses/LICENSE": 0o644,
    "licenses/LICENSE-raylib.txt": 0o644,
    "licenses/LICENSE-unifont.txt": 0o644,
    "licenses/LICENSE-noto-cjk.txt": 0o644,
}
# the port's own files: at the top of the submission, inside the game folder
# of the zip (the README under the port's name, as the launcher's builds do)
PORT_FILES = {"port.json": "port.json", "README.md": "cindervault.md", "screenshot.png": "screenshot.png",
              "cover.png": "cover.png", "gameinfo.xml": "gameinfo.xml"}
# the launcher's genres
GENRES = {"action", "adventure", "arcade", "casino/card", "fps", "platformer", "puzzle", "racing", "rhythm",
          "rpg", "simulation", "sports", "strategy", "visual novel", "other"}
# what the program and raylib may ask for: the bundled raylib, the firmware's
# SDL2 (which opens the GL and EGL libraries itself) and the C library's parts
ALLOWED_LIBRARIES = re.compile(r"libraylib\.so\.6\d\d|libSDL2-2\.0\.so\.0|libc\.so\.6|libm\.so\.6|libdl\.so\.2"
                               r"|libpthread\.so\.0|librt\.so\.1|ld-linux-aarch64\.so\.1")
EM_AARCH64 = 183
# the newest symbol versions besides glibc's: no more than GCC 10's libstdc++
NEWEST = {"GLIBCXX": (3, 4, 28), "CXXABI": (1, 3, 12)}
# the scenes the shipped program draws under emulation; a few pixels differ
# where they animate between the frames the two programs capture
SCENES = ("title", "lobby", "boss")
MOST_DIFFERING = 0.02


def name_cleaner(text):
    """A port or folder name as the launcher's tools write it."""
    text = re.sub(r"[^a-zA-Z0-9 _\-.]+", "", text.strip().lower())
    return re.sub(r"[ .]+", ".", text)


def needed(path):
    """The shared libraries an ELF file names."""
    out = subprocess.run(["readelf", "-d", path], capture_output=True, text=True, check=True).stdout
    return re.findall(r"\(NEEDED\)\s+Shared library: \[([^]]+)\]", out)


def version_needs(path):
    """The newest symbol version an ELF file asks for in each family (GLIBC, GLIBCXX...)."""
    out = subprocess.run(["readelf", "-V", "-W", path], capture_output=True, text=True, check=True).stdout
    newest = {}
    for family, number in re.findall(r"Name: ([A-Z]+)_([0-9.]+)", out):
        version = tuple(int(part) for part in number.split("."))
        newest[family] = max(newest.get(family, version), version)
    return newest


def files_under(top):
    """Every file under top, as a path relative to it, with its mode."""
    found = {}
    for folder, _, files in os.walk(top):
        for name in files:
            path = os.path.join(folder, name)
            found[os.path.relpath(path, top)] = os.stat(path).st_mode & 0o777
    return found


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="cv-package-")
        cls.submission = os.path.join(DIST, NAME)
        with zipfile.ZipFile(os.path.join(DIST, NAME + ".zip")) as z:
            cls.infos = {info.filename: info for info in z.infolist()}
            z.extractall(os.path.join(cls.scratch, "ports"))
        cls.ports = os.path.join(cls.scratch, "ports")
        cls.game = os.path.join(cls.ports, NAME)
        for name, info in cls.infos.items():  # extracting drops the modes
            os.chmod(os.path.join(cls.ports, name), info.external_attr >> 16 & 0o777)
        libs = os.listdir(os.path.join(cls.game, "libs.aarch64"))
        cls.raylib = next((name for name in libs if RAYLIB.fullmatch(name)), "libraylib.so.6NN")
        cls.game_files = {name.replace("libraylib.so.6NN", cls.raylib): mode for name, mode in GAME.items()}

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def port_json(self):
        with open(os.path.join(self.submission, "port.json")) as f:
            return json.load(f)

    # --- the two forms ------------------------------------------------------

    def test_the_submission_is_the_ports_files_beside_the_game_folder(self):
        expected = {SCRIPT: 0o755, **{name: 0o644 for name in PORT_FILES}}
        expected.update({f"{NAME}/{name}": mode for name, mode in self.game_files.items()})
        self.assertEqual(files_under(self.submission), expected)

    def test_the_zip_is_the_script_and_the_game_folder_holding_the_ports_files(self):
        expected = {SCRIPT: 0o755, **{f"{NAME}/{inside}": 0o644 for inside in PORT_FILES.values()}}
        expected.update({f"{NAME}/{name}": mode for name, mode in self.game_files.items()})
        self.assertEqual({name: info.external_attr >> 16 & 0o777 for name, info in self.infos.items()}, expected)
        # the same files in both forms
        for ours, inside in PORT_FILES.items():
            with open(os.path.join(self.submission, ours), "rb") as a, open(os.path.join(self.game, inside), "rb") as b:
                self.assertEqual(a.read(), b.read(), ours)

    def test_the_installer_finds_a_script_and_a_folder_and_nothing_else_at_the_top(self):
        scripts, folders = set(), set()
        for name in self.infos:
            self.assertFalse(name.startswith(("/", "../")) or "/../" in name, name)
            if "/" in name:
                folders.add(name.split("/")[0])
                self.assertFalse(name.lower().endswith(".sh"), f"{name}: a script inside the game folder")
            else:
                self.assertTrue(name.lower().endswith(".sh"), f"{name}: not a script at the top level")
                scripts.add(name)
        self.assertEqual((scripts, folders), ({SCRIPT}, {NAME}))
        self.assertIn(f"{NAME}/port.json", self.infos)

    def test_the_submission_passes_the_repositorys_naming_rules(self):
        self.assertEqual(name_cleaner(NAME), NAME)
        self.assertRegex(NAME, r"^[a-z0-9][a-z0-9._]*$")
        port = self.port_json()
        self.assertEqual(port["name"], NAME + ".zip")
        self.assertEqual(port["items"], [SCRIPT, NAME])
        # every top-level file is one the check knows; the one folder is the port's
        for name in os.listdir(self.submission):
            path = os.path.join(self.submission, name)
            if os.path.isdir(path):
                self.assertEqual(name, NAME)
            else:
                self.assertTrue(name in PORT_FILES or name.endswith(".sh"), f"unknown file {name}")

    # --- what the launcher reads --------------------------------------------

    def test_port_json_has_the_current_schemas_fields(self):
        port = self.port_json()
        self.assertEqual(port["version"], 4)
        self.assertEqual(port["items_opt"], [])
        attr = port["attr"]
        self.assertEqual(set(attr), {"title", "porter", "desc", "desc_md", "inst", "inst_md", "genres", "image",
                                     "rtr", "exp", "runtime", "store", "availability", "reqs", "arch", "min_glibc"})
        self.assertEqual(attr["title"], "Cindervault")
        for key in ("desc", "inst"):
            self.assertIsInstance(attr[key], str, key)
            self.assertTrue(attr[key], key)
        self.assertTrue(attr["porter"])
        self.assertTrue(attr["genres"])
        self.assertLessEqual(set(attr["genres"]), GENRES)
        self.assertIs(attr["rtr"], True)
        self.assertIs(attr["exp"], False)
        self.assertEqual(attr["runtime"], [])  # native: no runtime to download
        self.assertEqual(attr["store"], [])
        self.assertEqual(attr["availability"], "full")
        self.assertEqual(attr["reqs"], [])
        self.assertEqual(attr["arch"], ["aarch64"])
        self.assertRegex(attr["min_glibc"], r"^2\.\d+$")

    def test_gameinfo_names_the_script_and_the_cover_the_zip_installs(self):
        games = ET.parse(os.path.join(self.submission, "gameinfo.xml")).getroot().findall("game")
        self.assertEqual(len(games), 1)
        game = games[0]
        self.assertEqual(game.findtext("path"), f"./{SCRIPT}")
        self.assertEqual(game.findtext("name"), "Cindervault")
        for key in ("desc", "developer", "publisher", "genre"):
            self.assertTrue((game.findtext(key) or "").strip(), key)
        self.assertRegex(game.findtext("releasedate"), r"^\d{8}T\d{6}$")
        image = game.findtext("image")
        self.assertTrue(image.startswith("./"), image)
        self.assertIn(image[2:], self.infos)  # relative to the ports folder, where the zip lands

    def test_readme_is_in_the_launchers_form(self):
        with open(os.path.join(self.submission, "README.md"), encoding="utf-8") as f:
            readme = f.read()
        headings = re.findall(r"^## (.+)$", readme, re.M)
        self.assertEqual(headings, ["Notes", "Controls", "Compile"])
        self.assertIn("make package", readme)
        # the exit is the launcher's hotkey, which differs between devices
        self.assertNotRegex(readme, r"\|\s*Select \+ Start\s*\|")

    def test_the_screenshot_shows_a_fight_and_the_cover_the_boss_at_640_by_480(self):
        for name, scene, most in (("screenshot.png", "fight", 100_000), ("cover.png", "boss", None)):
            with self.subTest(name):
                path = os.path.join(self.submission, name)
                packed = png.read(path)
                self.assertEqual(packed[:2], (640, 480))
                if most:
                    self.assertLess(os.path.getsize(path), most)
                # capture mode steps by whole frames, so the desktop build draws the scene again to the pixel
                with Xvfb(640, 480) as x:
                    scratch = tempfile.mkdtemp(dir=self.scratch)
                    picture = os.path.join(scratch, "shot.png")
                    result = subprocess.run([DESKTOP], env=game_env(scratch, x.display, CV_SCENE=scene, CV_CAPTURE=picture),
                                            cwd=scratch, capture_output=True, timeout=RUN_LIMIT)
                self.assertEqual(result.returncode, 0, result.stderr.decode(errors="replace")[-2000:])
                self.assertEqual(png.differing(packed, png.read(picture), tolerance=0, reach=0), 0, scene)

    def test_licences_are_in_the_licenses_folder(self):
        expected = {
            "LICENSE": "MIT License",
            "LICENSE-raylib.txt": "Ramon Santamaria",
            "LICENSE-unifont.txt": "GNU GENERAL PUBLIC LICENSE",
            "LICENSE-noto-cjk.txt": "SIL OPEN FONT LICENSE",
        }
        for name, words in expected.items():
            with open(os.path.join(self.game, "licenses", name), encoding="utf-8") as f:
                self.assertIn(words, f.read(), name)

    # --- the launch script ----------------------------------------------------

    def test_launch_script_follows_the_template(self):
        with open(os.path.join(self.submission, SCRIPT)) as f:
            lines = f.read().splitlines()
        # the shebang, then the template's header with nothing between
        self.assertEqual(lines[:4], ["#!/bin/bash", "", "XDG_DATA_HOME=${XDG_DATA_HOME:-$HOME/.local/share}", ""])
        self.assertEqual(lines[4], 'if [ -d "/opt/system/Tools/PortMaster/" ]; then')
        for line in ("source $controlfolder/control.txt", "get_controls",
                     '[ -f "${controlfolder}/mod_${CFW_NAME}.txt" ] && source "${controlfolder}/mod_${CFW_NAME}.txt"',
                     '$GPTOKEYB "cindervault" &', 'pm_platform_helper "$GAMEDIR/cindervault"', "pm_finish"):
            self.assertIn(line, lines)
        self.assertEqual(lines[-1], "pm_finish")
        text = "\n".join(lines)
        self.assertNotIn("kill", text)  # pm_finish ends gptokeyb
        self.assertNotIn("/dev/tty0", text)

    def run_in_stand_in_launcher(self, name, saves=None):
        """Runs the launch script in a control folder as the launcher installs
        it, the zip unpacked into a ports folder, with a program that writes
        down how it was started and presses the exit hotkey. `saves` are files
        already in saves/, as an update leaves them. Returns the record's
        lines and the log."""
        home = os.path.join(self.scratch, name, "home")
        control = os.path.join(home, ".local/share/PortMaster")
        roms = os.path.join(self.scratch, name, "roms")
        os.makedirs(control)
        shutil.copytree(self.ports, os.path.join(roms, "ports"))
        game = os.path.join(roms, "ports", NAME)
        for file, text in (saves or {}).items():
            os.makedirs(os.path.join(game, "saves"), exist_ok=True)
            with open(os.path.join(game, "saves", file), "w") as f:
                f.write(text)
        record = os.path.join(self.scratch, name, "record.txt")
        helper = os.path.join(control, "gptokeyb")
        with open(helper, "w") as f:
            f.write(f'#!/bin/sh\necho "gptokeyb $*" >>{record}\n')
        os.chmod(helper, 0o755)
        with open(os.path.join(control, "control.txt"), "w") as f:
            f.write(f'directory="{roms.lstrip("/")}"\n'
                    "CFW_NAME=stand-in\n"
                    "DEVICE_ARCH=aarch64\n"
                    "get_controls() { sdl_controllerconfig=stand-in-mapping; }\n"
                    f"GPTOKEYB={helper}\n"
                    'ESUDO=""\n'
                    f'pm_platform_helper() {{ echo "helper $1" >>{record}; }}\n'
                    f"pm_finish() {{ echo finished >>{record}; }}\n")
        # The exit hotkey: gptokeyb ends every process whose command line
        # names the game (pkill -f), the game last; what the game writes after
        # that must still reach the log.
        with open(os.path.join(game, "cindervault"), "w") as f:
            f.write("#!/bin/sh\n"
                    f'{{ echo "pwd=$(pwd)"; echo "save=$TOVREN_SAVE_DIR"; echo "libs=$LD_LIBRARY_PATH"; '
                    f'echo "mapping=$SDL_GAMECONTROLLERCONFIG"; echo "config=$TOVREN_INPUT_CONFIG"; }} >>{record}\n'
                    'echo "before the hotkey" >&2\n'
                    "for d in /proc/[0-9]*; do\n"
                    "  case \"$(tr '\\000' ' ' <\"$d/cmdline\" 2>/dev/null)\" in\n"
                    f'    *"{game}/"*) [ "${{d#/proc/}}" = $$ ] || kill "${{d#/proc/}}" 2>/dev/null;;\n'
                    "  esac\n"
                    "done\n"
                    "sleep 0.2\n"
                    'echo "after the hotkey" >&2\n')
        env = {"PATH": os.environ["PATH"], "HOME": home}
        result = subprocess.run(["bash", os.path.join(roms, "ports", SCRIPT)], env=env, cwd=self.scratch,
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
        with open(os.path.join(game, "log.txt")) as f:
            log = f.read()
        return game, lines, log

    def test_launch_script_in_a_stand_in_launcher(self):
        game, lines, log = self.run_in_stand_in_launcher("fresh")
        self.assertIn("gptokeyb cindervault", lines)
        self.assertIn(f"save={game}/saves", lines)
        self.assertIn("mapping=stand-in-mapping", lines)
        self.assertIn("config=", lines)  # no mapping file of the player's: the built-in one
        self.assertTrue(os.path.isdir(os.path.join(game, "saves")))
        libs = next(line for line in lines if line.startswith("libs="))
        self.assertEqual(libs[len("libs="):].split(":")[0], f"{game}/libs.aarch64")
        self.assertLess(lines.index(f"helper {game}/cindervault"), lines.index(f"pwd={game}"))
        self.assertLess(lines.index(f"pwd={game}"), lines.index("finished"))
        # the log outlives the exit hotkey
        self.assertEqual(log.splitlines()[-2:], ["before the hotkey", "after the hotkey"])

    def test_launch_script_reads_the_players_mapping_in_saves(self):
        game, lines, _ = self.run_in_stand_in_launcher("mapped", saves={"input.json": '{"version": 1}\n'})
        self.assertIn(f"config={game}/saves/input.json", lines)

    # --- the program ------------------------------------------------------------

    def elves(self):
        found = []
        for name in self.infos:
            with open(os.path.join(self.ports, name), "rb") as f:
                if f.read(4) == b"\x7fELF":
                    found.append(name)
        return sorted(found)

    def test_program_and_raylib_are_aarch64_on_the_firmwares_sdl2(self):
        program, raylib = f"{NAME}/cindervault", f"{NAME}/libs.aarch64/{self.raylib}"
        self.assertEqual(self.elves(), [program, raylib])
        for name in (program, raylib):
            with open(os.path.join(self.ports, name), "rb") as f:
                head = f.read(20)
            self.assertEqual(head[:5], b"\x7fELF\x02", name)  # 64-bit
            self.assertEqual(struct.unpack_from("<H", head, 18)[0], EM_AARCH64, name)
            for library in needed(os.path.join(self.ports, name)):
                self.assertRegex(library, ALLOWED_LIBRARIES, name)
        self.assertIn(self.raylib, needed(os.path.join(self.ports, program)))
        self.assertIn("libSDL2-2.0.so.0", needed(os.path.join(self.ports, raylib)))
        # the program finds its raylib in libs.aarch64 even without LD_LIBRARY_PATH
        dynamic = subprocess.run(["readelf", "-d", os.path.join(self.ports, program)],
                                 capture_output=True, text=True, check=True).stdout
        self.assertRegex(dynamic, r"\((RUNPATH|RPATH)\).*\[\$ORIGIN/libs\.aarch64\]")

    def test_no_elf_file_asks_for_a_newer_run_time_than_port_json_promises(self):
        min_glibc = tuple(int(part) for part in self.port_json()["attr"]["min_glibc"].split("."))
        for name in self.elves():
            newest = version_needs(os.path.join(self.ports, name))
            self.assertIn("GLIBC", newest, name)
            self.assertLessEqual(newest["GLIBC"], min_glibc, f"{name} asks for GLIBC_{newest['GLIBC']}")
            for family, limit in NEWEST.items():
                if family in newest:
                    self.assertLessEqual(newest[family], limit, f"{name} asks for {family}_{newest[family]}")
            found = ", ".join(f"{family}_{'.'.join(map(str, v))}" for family, v in sorted(newest.items()))
            print(f"\n{name}: newest versions asked for: {found}", file=sys.stderr)

    def emulated(self, *args, **env):
        """The zip's own program under qemu-user with the root's arm64 run-time."""
        return subprocess.run(["qemu-aarch64", "-L", BULLSEYE, os.path.join(self.game, "cindervault"), *args],
                              capture_output=True, timeout=RUN_LIMIT * 3, **env)

    def test_program_starts_on_glibc_2_31(self):
        result = self.emulated("--version", text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stdout, r"^cindervault \S+\n$")
        libc = subprocess.run(["qemu-aarch64", "-L", BULLSEYE, os.path.join(BULLSEYE, "lib/aarch64-linux-gnu/libc.so.6")],
                              capture_output=True, text=True, timeout=60).stdout
        self.assertIn("release version 2.31", libc.splitlines()[0])

    def test_the_shipped_program_draws_as_the_desktop_build_does(self):
        for scene in SCENES:
            with self.subTest(scene), Xvfb(640, 480) as x:
                pictures = []
                for program in ("shipped", "desktop"):
                    scratch = tempfile.mkdtemp(dir=self.scratch)
                    picture = os.path.join(scratch, "shot.png")
                    # Mesa's softpipe: the JIT of llvmpipe is slow to emulate
                    env = game_env(scratch, x.display, CV_SCENE=scene, CV_CAPTURE=picture, GALLIUM_DRIVER="softpipe")
                    if program == "shipped":
                        result = self.emulated(env=env, cwd=scratch)
                    else:
                        result = subprocess.run([DESKTOP], env=env, cwd=scratch, capture_output=True, timeout=RUN_LIMIT)
                    log = (result.stdout + result.stderr).decode(errors="replace")  # raylib logs to stdout
                    self.assertEqual(result.returncode, 0, f"{program}: {log[-2000:]}")
                    self.assertTrue(os.path.exists(picture), f"{program}: no picture written")
                    if program == "shipped":
                        self.assertIn("(SDL2): Initialized", log)
                        self.assertRegex(log, r"Display size: +640 x 480")
                    pictures.append(png.read(picture))
                shipped, desktop = pictures
                self.assertEqual(shipped[:2], (640, 480))
                share = png.differing(shipped, desktop)
                print(f"\n{scene}: {share:.4%} of the pixels differ", file=sys.stderr)
                self.assertLess(share, MOST_DIFFERING)


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        DIST = sys.argv.pop(1)
    # each run starts in a scratch folder of its own
    DESKTOP = os.path.abspath(DESKTOP)
    unittest.main(verbosity=2)
