"""End-to-end tests of the real binary: the version query, the missing
display, capture mode and every staged scene, the autopilot playing alone,
the small screen's text, the layering of the drawing's two batches, saves
into a read-only folder, and the keyboard, each under a private Xvfb display. Every run of the program is
bounded in time and uses a scratch save directory.

Run one group alone with `e2e_test.py Scenes` (or Program, SmallScreen,
Layering, ReadOnlySaves, Autopilot, Keyboard); ctest runs the groups side by side."""
import collections
import concurrent.futures
import ctypes.util
import math
import os
import re
import shutil
import socket
import stat
import subprocess
import sys
import tempfile
import threading
import time
import unittest

import fixed_pictures
import png
from harness import CLEAR, RUN_LIMIT, Xvfb, game_env

BINARY = os.environ["CV_BINARY"]
VERSION = os.environ["CV_VERSION"]  # the build's version text
FRESH_COINS = 10  # coins of a progression file that has never been written
ACCENT = (0x5E, 0xE6, 0xFF)  # selection outlines


def progression(scratch):
    """The progression file as a dict of its lines, or None when it was never written."""
    path = os.path.join(scratch, "save", "cindervault.txt")
    if not os.path.exists(path):
        return None
    with open(path) as f:
        return dict(line.split("=", 1) for line in f.read().splitlines() if "=" in line)


def shrunk(image, width, height):
    """The picture drawn smaller into a window of width x height, letterboxed,
    as GL's bilinear filter samples it: each window pixel's centre mapped into
    the picture, between its four nearest pixels."""
    source_w, source_h, channels, rows = image
    zoom = min(width / source_w, height / source_h)
    left, top = (width - source_w * zoom) / 2, (height - source_h * zoom) / 2
    out = []
    for py in range(height):
        line = bytearray()
        v = min(max((py + 0.5 - top) / zoom - 0.5, 0), source_h - 1)
        j = min(int(v), source_h - 2)
        fy = v - j
        inside_y = top <= py + 0.5 < top + source_h * zoom
        for px in range(width):
            if not (inside_y and left <= px + 0.5 < left + source_w * zoom):
                line += bytes(CLEAR)
                continue
            u = min(max((px + 0.5 - left) / zoom - 0.5, 0), source_w - 1)
            i = min(int(u), source_w - 2)
            fx = u - i
            for k in range(3):
                upper = rows[j][i * channels + k] * (1 - fx) + rows[j][(i + 1) * channels + k] * fx
                lower = rows[j + 1][i * channels + k] * (1 - fx) + rows[j + 1][(i + 1) * channels + k] * fx
                line.append(int(upper * (1 - fy) + lower * fy + 0.5))
        out.append(line)
    return width, height, 3, out


def round_half_away(x):
    return math.copysign(math.floor(abs(x) + 0.5), x)


def run_reward(kills, damage, stage, won):
    """Coins a finished run pays."""
    return max(int(round_half_away(2 * kills + round_half_away(damage / 80) + 3 * (stage + 1) + (60 if won else 0))), 1)


class Program(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="cv-e2e-")

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def run_game(self, args=(), display=None, limit=RUN_LIMIT, **extra):
        return subprocess.run([BINARY, *args], env=game_env(self.scratch, display, **extra), cwd=self.scratch,
                              capture_output=True, timeout=limit)

    def test_version_needs_no_display(self):
        result = self.run_game(["--version"])
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout, f"cindervault {VERSION}\n".encode())

    def test_missing_display_is_one_message_and_status_1(self):
        for args in ([], ["play", "--version"]):  # a second --version is ignored
            result = self.run_game(args)
            self.assertEqual(result.returncode, 1, args)
            self.assertIn(b"cindervault: the display could not be opened\n", result.stderr)
            self.assertEqual(result.stderr.count(b"cindervault:"), 1)
        self.assertFalse(os.path.exists(os.path.join(self.scratch, "save")))

    def capture(self, width, height, args=(), limit=RUN_LIMIT, **extra):
        path = os.path.join(self.scratch, "shot.png")
        with Xvfb(width, height) as x:
            result = self.run_game(args, display=x.display, limit=limit, CV_CAPTURE=path, **extra)
        self.assertEqual(result.returncode, 0, result.stderr.decode(errors="replace"))
        self.assertTrue(os.path.exists(path), "no picture written")
        return png.read(path)

    def test_capture_at_1280x720_scales_by_one_and_a_half_with_side_bars(self):
        image = self.capture(1280, 720)
        self.assertEqual(image[:2], (1280, 720))
        # bars of 160 px left and right
        for x, y in ((0, 0), (159, 360), (1120, 719), (1279, 0)):
            self.assertEqual(png.pixel(image, x, y), CLEAR, (x, y))

    def test_capture_at_800x480_keeps_zoom_one(self):
        image = self.capture(800, 480, args=["ignored", "--version"])
        self.assertEqual(image[:2], (800, 480))
        for x, y in ((0, 0), (79, 240), (720, 479), (799, 0)):
            self.assertEqual(png.pixel(image, x, y), CLEAR, (x, y))

    def test_a_screen_smaller_than_the_logical_one_shows_it_smoothly_shrunk(self):
        # drawn straight at 2/3, one row and column in three would never be
        # sampled and thin strokes of the glyphs would vanish
        whole = self.capture(640, 480)
        small = self.capture(480, 320)
        self.assertEqual(small[:2], (480, 320))
        self.assertLess(png.differing(small, shrunk(whole, 480, 320), reach=0), 0.01)

    def test_outlines_are_one_logical_pixel_wide_at_every_zoom(self):
        # the title's selected row, outlined at (200, 150), 240 x 28
        for zoom in (1, 2, 3):
            with self.subTest(zoom=zoom):
                image = self.capture(640 * zoom, 480 * zoom)
                right = [x for x in range(430 * zoom, 450 * zoom) if png.pixel(image, x, 170 * zoom) == ACCENT]
                bottom = [y for y in range(170 * zoom, 185 * zoom) if png.pixel(image, 300 * zoom, y) == ACCENT]
                self.assertEqual(right, list(range(439 * zoom, 440 * zoom)))
                self.assertEqual(bottom, list(range(177 * zoom, 178 * zoom)))

    def test_a_fifo_for_the_progression_or_the_mapping_file_never_stalls_the_start(self):
        # nobody ever writes to either: reading them would wait for ever
        os.makedirs(os.path.join(self.scratch, "save"))
        os.mkfifo(os.path.join(self.scratch, "save", "cindervault.txt"))
        mapping = os.path.join(self.scratch, "mapping.json")
        os.mkfifo(mapping)
        started = time.monotonic()
        image = self.capture(640, 480, TOVREN_INPUT_CONFIG=mapping)
        self.assertLess(time.monotonic() - started, 20)
        self.assertEqual(image[:2], (640, 480))
        self.assertTrue(stat.S_ISFIFO(os.stat(os.path.join(self.scratch, "save", "cindervault.txt")).st_mode))

    def test_a_sound_server_that_never_answers_does_not_hold_the_start(self):
        # a PulseAudio socket that takes the connection and never says a word:
        # raylib's audio would wait on it until libpulse gives up, half a minute
        # later; the game gives it a second and plays on silent
        if not ctypes.util.find_library("pulse"):
            self.skipTest("no libpulse here: raylib's audio never asks a sound server")
        runtime = os.path.join(self.scratch, "runtime")
        os.makedirs(os.path.join(runtime, "pulse"))
        held = []
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as server:
            server.bind(os.path.join(runtime, "pulse", "native"))
            server.listen(8)

            def take():
                try:
                    while True:
                        held.append(server.accept()[0])
                except OSError:
                    pass
            threading.Thread(target=take, daemon=True).start()
            image = self.capture(640, 480, limit=15, XDG_RUNTIME_DIR=runtime)
            self.assertEqual(image[:2], (640, 480))
            self.assertGreater(len(held), 0, "the program never asked the server")
            for connection in held:
                connection.close()

    def test_closed_standard_output_still_reaches_the_title_and_exits(self):
        # raylib's log must not land in whatever the program opens first
        path = os.path.join(self.scratch, "shot.png")
        with Xvfb(640, 480) as x:
            result = subprocess.run(["bash", "-c", 'exec "$0" >&-', BINARY], capture_output=True, timeout=RUN_LIMIT,
                                    env=game_env(self.scratch, x.display, CV_CAPTURE=path), cwd=self.scratch)
        self.assertEqual(result.returncode, 0, result.stderr.decode(errors="replace"))
        self.assertEqual(png.size(path), (640, 480))

    def test_every_closed_standard_descriptor_is_held_by_dev_null(self):
        # once the display is open, each descriptor the launcher closed must
        # still be /dev/null, not the X connection that would take its number
        for fd in (0, 1, 2):
            with self.subTest(fd=fd), Xvfb(640, 480) as x:
                game = subprocess.Popen(["bash", "-c", f'exec "$0" {fd}>&-', BINARY], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL,
                                        env=game_env(self.scratch, x.display), cwd=self.scratch)
                try:
                    held = None
                    deadline = time.monotonic() + RUN_LIMIT
                    while held is None and time.monotonic() < deadline and game.poll() is None:
                        fds = os.path.join("/proc", str(game.pid), "fd")
                        try:
                            links = [os.readlink(os.path.join(fds, n)) for n in os.listdir(fds)]
                            if any(link.startswith("socket:") for link in links):
                                held = os.readlink(os.path.join(fds, str(fd)))
                        except OSError:
                            pass
                        time.sleep(0.05)
                    self.assertEqual(held, "/dev/null")
                finally:
                    game.kill()
                    game.wait(timeout=10)

    def test_capture_never_writes_the_progression_file(self):
        self.capture(640, 480)
        self.assertFalse(os.path.exists(os.path.join(self.scratch, "save", "cindervault.txt")))
        self.assertFalse(os.path.exists(os.path.join(self.scratch, "cindervault-save.txt")))


SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def run_log(result):
    """The end of what a run printed: raylib logs to standard output, the game to standard error."""
    return (result.stdout + result.stderr).decode(errors="replace")[-3000:]


def capture_scenes(root, names, size):
    """Each staged scene captured once in a scratch folder of its own under
    root, four at a time on one display: {name: (scratch, picture, result)}."""
    with Xvfb(*size) as x, concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        def capture(name):
            scratch = os.path.join(root, name)
            os.makedirs(scratch)
            picture = os.path.join(scratch, "scene.png")
            result = subprocess.run([BINARY], env=game_env(scratch, x.display, CV_SCENE=name, CV_CAPTURE=picture),
                                    cwd=scratch, capture_output=True, timeout=RUN_LIMIT)
            return name, (scratch, picture, result)
        return dict(pool.map(capture, names))


def small_latin():
    """The small glyphs the program draws below zoom 1, ' ' to '~', as the
    table in the source has them: rows of '#' and '.'."""
    with open(os.path.join(SOURCE, "src", "gfx", "small_latin.hpp")) as f:
        glyphs = re.findall(r'^\s*"([.#/]+)",', f.read(), re.M)
    assert len(glyphs) == 95, len(glyphs)
    return {chr(32 + i): glyph.split("/") for i, glyph in enumerate(glyphs)}


def font_widths():
    """raylib's default font's advances at its base size, codepoints 32 on."""
    with open(os.path.join(SOURCE, "tests", "support", "default_font.hpp")) as f:
        table = re.search(r"DEFAULT_FONT_WIDTHS = \{(.*?)\};", f.read(), re.S).group(1)
    return [int(n) for n in re.findall(r"\b\d+\b", re.sub(r"//.*", "", table))]


def measure(text, size):
    """raylib's MeasureText of one line of ASCII."""
    size = max(size, 10)
    widths = font_widths()
    return int(sum(widths[ord(c) - 32] for c in text) * size / 10 + (len(text) - 1) * (size // 10))


def data_source(name):
    with open(os.path.join(SOURCE, "src", "data", name), encoding="utf-8") as f:
        return f.read()


def hero_count():
    """The rows of the hero table, as the closet and the save box count them."""
    return len(re.findall(r"\.number = \d+, \.kind = HeroKind::", data_source("heroes.hpp")))


def run_rooms():
    """The rooms of a whole run: every dungeon's rooms."""
    dungeons = len(re.findall(r"\.boss_hp = ", data_source("enemies.hpp")))
    per_dungeon = int(re.search(r"ROOMS_PER_DUNGEON = (\d+);", data_source("run_limits.hpp")).group(1))
    return dungeons * per_dungeon


# A number or label in each kind of screen: the scene, the text, where it
# stands on the logical screen (its left edge, or its right edge when
# right-aligned) and its size.
SMALL_TEXTS = (
    ("fight", "HP 7/10", 156, 9, 9, False),        # in the health bar
    ("title", f" 1/{hero_count()}", 528, 410, 8, False),  # heroes owned, in the save box
    ("heroes", "HP10 SH3 SPD190", 68, 58, 7, False),  # the closet's first card
    ("dead", f"6/{run_rooms()}", 450, 150, 11, True),     # rooms cleared, on the results
)
SMALL_SIZE = (480, 320)


class SmallScreen(unittest.TestCase):
    """A handheld of 480 x 320: the frame is shrunk by two thirds, and small
    Latin text is drawn afterwards at the window's own pixels."""

    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="cv-e2e-small-")
        cls.pictures = {}
        for name, (_, picture, result) in capture_scenes(cls.root, sorted({c[0] for c in SMALL_TEXTS}), SMALL_SIZE).items():
            assert result.returncode == 0, run_log(result)
            cls.pictures[name] = png.read(picture)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root, ignore_errors=True)

    def test_numbers_and_labels_are_whole_glyphs_at_the_windows_pixels(self):
        glyphs = small_latin()
        zoom = min(SMALL_SIZE[0] / 640, SMALL_SIZE[1] / 480)
        left_bar = (SMALL_SIZE[0] - 640 * zoom) / 2
        for scene, text, x, y, size, right in SMALL_TEXTS:
            with self.subTest(scene=scene, text=text):
                image = self.pictures[scene]
                self.assertEqual(image[:2], SMALL_SIZE)
                if right:
                    x -= measure(text, size)
                x0 = math.floor(left_bar + x * zoom) - 1
                x1 = math.ceil(left_bar + (x + measure(text, size)) * zoom) + 1
                # a row either side of where raylib's capitals stand, rows 1 to 7 of its 10
                middle = (y + 4.5 * max(size, 10) / 10) * zoom
                y0, y1 = math.floor(middle - 2.5) - 1, math.ceil(middle + 2.5) + 1
                box = [(px, py) for py in range(y0, y1) for px in range(x0, x1)]
                # the ground is the box's commonest colour, the ink the commonest of the rest
                colours = collections.Counter(png.pixel(image, px, py) for px, py in box).most_common()
                ground = colours[0][0]
                ink = next(colour for colour, _ in colours[1:] if abs(sum(colour) - sum(ground)) > 120)
                lit = [(px, py) for px, py in box
                       if all(abs(a - b) <= 6 for a, b in zip(png.pixel(image, px, py), ink))]
                # every lit pixel of every glyph, each its own: a shrunk font
                # leaves few pixels at the ink's colour, and glyphs that ran
                # into each other or off the box would light fewer
                expected = sum("".join(glyphs[c]).count("#") for c in text)
                self.assertEqual(len(lit), expected)
                self.assertEqual(len({py for _, py in lit}), 5)  # five rows tall

    def test_text_under_a_later_shape_stays_under_it(self):
        # the results are drawn over the fight behind a nearly opaque veil:
        # the health bar's "HP 0/10" must not show through it
        image = self.pictures["dead"]
        zoom = min(SMALL_SIZE[0] / 640, SMALL_SIZE[1] / 480)
        left_bar = (SMALL_SIZE[0] - 640 * zoom) / 2
        box = [(px, py) for py in range(math.floor(9 * zoom), math.ceil(19 * zoom))
               for px in range(math.floor(left_bar + 156 * zoom), math.ceil(left_bar + (156 + measure("HP 0/10", 9)) * zoom))]
        colours = {png.pixel(image, px, py) for px, py in box}
        darkest, brightest = min(colours, key=sum), max(colours, key=sum)
        self.assertLess(max(b - d for b, d in zip(brightest, darkest)), 16, colours)


def spread(image, box):
    """How far the brightest pixel of the logical box (x, y, w, h) lies from
    its darkest, in the channel where they differ most, at the picture's zoom."""
    zoom = min(image[0] / 640, image[1] / 480)
    left, top = (image[0] - 640 * zoom) / 2, (image[1] - 480 * zoom) / 2
    x, y, w, h = box
    colours = {png.pixel(image, px, py)
               for py in range(math.floor(top + y * zoom), math.ceil(top + (y + h) * zoom))
               for px in range(math.floor(left + x * zoom), math.ceil(left + (x + w) * zoom))}
    darkest, brightest = min(colours, key=sum), max(colours, key=sum)
    return max(b - d for b, d in zip(brightest, darkest))


class Layering(unittest.TestCase):
    """Rectangles go to GL in a batch of the program's own and everything else
    in raylib's: each shape must still land over what was drawn before it."""

    def test_text_lies_over_the_panel_before_it_and_under_the_veil_after_it(self):
        for size in ((640, 480), (1280, 720)):
            with self.subTest(size=size), tempfile.TemporaryDirectory(prefix="cv-e2e-layers-") as root:
                runs = capture_scenes(root, ("fight", "dead"), size)
                for _, picture, result in runs.values():
                    self.assertEqual(result.returncode, 0, run_log(result))
                # the health bar's text on the bar drawn just before it; the box
                # holds the glyphs' rows, inside the bar's edge
                self.assertGreater(spread(png.read(runs["fight"][1]), (156, 10, measure("HP 7/10", 9), 7)), 60)
                # the results' veil over the fight: that text does not show through
                self.assertLess(spread(png.read(runs["dead"][1]), (156, 10, measure("HP 0/10", 9), 7)), 16)


def grab(display, width, height):
    """The X display's picture as png.read gives one, through Xlib's XGetImage."""
    class XImage(ctypes.Structure):
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                    ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int),
                    ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                    ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XGetImage.restype = ctypes.POINTER(XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = x11.XOpenDisplay(display.encode())
    try:
        shot = x11.XGetImage(connection, x11.XDefaultRootWindow(connection), 0, 0, width, height, 0xFFFFFFFF, 2)
        image = shot.contents
        assert image.bits_per_pixel == 32 and image.byte_order == 0, (image.bits_per_pixel, image.byte_order)
        raw = ctypes.string_at(image.data, image.bytes_per_line * height)
    finally:
        x11.XCloseDisplay(connection)
    # blue, green, red and a spare byte a pixel
    rows = [bytes(raw[y * image.bytes_per_line + x * 4 + k] for x in range(width) for k in (2, 1, 0))
            for y in range(height)]
    return width, height, 3, rows


def count_colour(image, colour, box):
    """How many pixels of the logical box (x, y, w, h) have this colour, at the picture's zoom."""
    zoom = min(image[0] / 640, image[1] / 480)
    left, top = (image[0] - 640 * zoom) / 2, (image[1] - 480 * zoom) / 2
    x, y, w, h = box
    return sum(png.pixel(image, px, py) == colour
               for py in range(math.floor(top + y * zoom), math.ceil(top + (y + h) * zoom))
               for px in range(math.floor(left + x * zoom), math.ceil(left + (x + w) * zoom)))


SAVE_FAILED = (0xFF, 0x8A, 0x7A)  # the results' total when it was not kept
HEADING = (0xFF, 0xE9, 0xA8)      # the banner's text
KEPT = "coins=50\nowned=0,3\nhero=3\nskin=1\nweapons=0,1\n"


class ReadOnlySaves(unittest.TestCase):
    """The progression file's folder cannot be written: every screen where a
    save was made says so, and the file stays as it was."""

    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="cv-e2e-ro-")
        self.folder = os.path.join(self.scratch, "save")
        os.makedirs(self.folder)
        self.file = os.path.join(self.folder, "cindervault.txt")
        with open(self.file, "w") as f:
            f.write(KEPT)

    def tearDown(self):
        os.chmod(self.folder, 0o755)
        shutil.rmtree(self.scratch, ignore_errors=True)

    def command(self, read_only):
        """The program's command line, the folder made unwritable when asked:
        by its mode for a user, by a read-only bind mount in a mount namespace
        of its own for root, whom no mode stops."""
        if not read_only:
            return [BINARY]
        if os.geteuid() != 0:
            os.chmod(self.folder, 0o555)
            return [BINARY]
        probe = subprocess.run(["unshare", "--mount", "--propagation", "private", "true"], capture_output=True)
        if probe.returncode != 0:
            self.skipTest("root without a mount namespace of its own cannot make a folder read-only")
        return ["unshare", "--mount", "--propagation", "private", "sh", "-c",
                'mount --bind -o ro "$0" "$0" && exec "$@"', self.folder, BINARY]

    def kept(self):
        with open(self.file) as f:
            return f.read() == KEPT

    def test_the_death_screen_says_its_coins_were_not_kept(self):
        for read_only in (False, True):
            with self.subTest(read_only=read_only):
                picture = os.path.join(self.scratch, f"dead-{read_only}.png")
                with Xvfb(640, 480) as x:
                    result = subprocess.run(self.command(read_only), cwd=self.scratch, capture_output=True,
                                            timeout=RUN_LIMIT,
                                            env=game_env(self.scratch, x.display, CV_SCENE="dead", CV_CAPTURE=picture))
                self.assertEqual(result.returncode, 0, run_log(result))
                # the line of totals under the results
                failed = count_colour(png.read(picture), SAVE_FAILED, (160, 300, 320, 14))
                if read_only:
                    self.assertGreater(failed, 40)
                    self.assertTrue(self.kept())
                else:
                    self.assertEqual(failed, 0)
                    self.assertFalse(self.kept())  # the run's coins were paid
                    with open(self.file, "w") as f:
                        f.write(KEPT)

    @unittest.skipUnless(shutil.which("xdotool"), "needs xdotool")
    def test_a_new_look_in_the_closet_that_was_not_kept_says_so(self):
        for read_only in (False, True):
            with self.subTest(read_only=read_only), Xvfb(640, 480) as x:
                game = subprocess.Popen(self.command(read_only), cwd=self.scratch, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, env=game_env(self.scratch, x.display, CV_SCENE="heroes"))
                try:
                    run = lambda *args: subprocess.run(["xdotool", *args], env={**os.environ, "DISPLAY": x.display},
                                                       check=True, timeout=20, stdout=subprocess.DEVNULL)
                    run("search", "--sync", "--onlyvisible", "--name", "Cindervault", "windowfocus", "--sync")
                    time.sleep(0.5)
                    banner = (400, 440, 210, 23)  # under the closet's cards, at the right
                    self.assertEqual(count_colour(grab(x.display, 640, 480), HEADING, banner), 0)
                    run("keydown", "i")  # X: the next look
                    time.sleep(0.3)
                    run("keyup", "i")
                    time.sleep(0.3)
                    shown = count_colour(grab(x.display, 640, 480), HEADING, banner)
                    self.assertIsNone(game.poll(), "the game stopped")
                finally:
                    game.kill()
                    game.wait(timeout=10)
                if read_only:
                    self.assertGreater(shown, 20)
                    self.assertTrue(self.kept())
                else:
                    self.assertEqual(shown, 0)
                    with open(self.file) as f:
                        self.assertIn("skin=2", f.read())
                    with open(self.file, "w") as f:
                        f.write(KEPT)


# Every name the scene staging knows, and one it does not (the title).
SCENE_NAMES = ("title", "gallery", "lobby", "rack", "heroes", "menu", "params", "portal", "fight", "melee",
               "elite", "skill", "combo", "shop", "boss", "bossskill", "dead", "win", "no-such-scene")
SCENE_SIZE = (800, 480)
# a fresh knight with the rack's pistol and twin barrel, saved on entering the first room
FRESH_KNIGHT_RUN = "0,0,0,10,10,3,3,1,0.06,190,1,1,1,0,0,0,0,0,0,0|1"


class FixedPictures(unittest.TestCase):
    """The kept pictures, drawn by this program: to the pixel, but for a shade
    on a hundredth of a percent of them. A wider line, a ring a pixel off, the
    small screen's filter or its copy blended all show here."""

    def test_every_kept_picture_is_drawn_as_kept(self):
        with tempfile.TemporaryDirectory(prefix="cv-e2e-fixed-") as scratch:
            for (scene, size), (picture, log) in fixed_pictures.capture_all(BINARY, scratch).items():
                with self.subTest(scene=scene, size=size):
                    self.assertIsNotNone(picture, log[-2000:])
                    kept = png.read(fixed_pictures.path(scene, size))
                    self.assertLess(png.differing(png.read(picture), kept, tolerance=2, reach=0), 1e-4)


class Scenes(unittest.TestCase):
    """Each staged scene captured once, all at the same time on one display."""

    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="cv-e2e-scenes-")
        cls.runs = capture_scenes(cls.root, SCENE_NAMES, SCENE_SIZE)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root, ignore_errors=True)

    def test_every_scene_is_a_picture_of_the_window(self):
        for name in SCENE_NAMES:
            with self.subTest(name):
                _, picture, result = self.runs[name]
                self.assertEqual(result.returncode, 0, run_log(result))
                self.assertTrue(os.path.exists(picture), "no picture written")
                self.assertEqual(png.size(picture), SCENE_SIZE)

    def test_win_pays_its_reward_and_ends_the_run(self):
        saved = progression(self.runs["win"][0])
        self.assertIsNotNone(saved)
        self.assertEqual(run_reward(118, 8640, 29, True), 494)
        self.assertEqual(int(saved["coins"]), FRESH_COINS + run_reward(118, 8640, run_rooms() - 1, True))
        self.assertNotIn("run", saved)

    def test_dead_pays_the_defeat_in_the_second_dungeons_second_room(self):
        saved = progression(self.runs["dead"][0])
        self.assertIsNotNone(saved)
        self.assertEqual(int(saved["coins"]), FRESH_COINS + run_reward(23, 1840, 6, False))
        self.assertNotIn("run", saved)

    def test_portal_saves_a_fresh_knight_in_the_first_room(self):
        saved = progression(self.runs["portal"][0])
        self.assertIsNotNone(saved)
        self.assertEqual(saved.get("run"), FRESH_KNIGHT_RUN)
        self.assertEqual(int(saved["coins"]), FRESH_COINS)

    def test_screens_without_a_run_write_nothing(self):
        for name in ("title", "gallery", "no-such-scene", "lobby", "rack", "heroes", "menu", "params"):
            with self.subTest(name):
                self.assertIsNone(progression(self.runs[name][0]))


class Autopilot(unittest.TestCase):
    """CV_REPLAY=1 plays alone from the lobby: within its time it gets past the
    first room or finishes a run, and it never stops by itself."""

    LIMIT = 90  # s of real time at most; the first room usually falls in well under half of it
    SETTLE = 3  # s it keeps playing after the progress is seen

    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="cv-e2e-")

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def progressed(self):
        saved = progression(self.scratch)
        if not saved:
            return False
        run = saved.get("run")
        return (run is not None and int(run.split(",")[2]) > 0) or int(saved["coins"]) > FRESH_COINS

    def test_autopilot_fights_through_a_room_unattended(self):
        with Xvfb(640, 480) as x:
            game = subprocess.Popen([BINARY], env=game_env(self.scratch, x.display, CV_REPLAY="1"), cwd=self.scratch,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            try:
                start = time.monotonic()
                seen = None
                while time.monotonic() - start < self.LIMIT and game.poll() is None:
                    if seen is None and self.progressed():
                        seen = time.monotonic()
                    if seen is not None and time.monotonic() - seen > self.SETTLE:
                        break
                    time.sleep(0.25)
                stopped = game.poll()
            finally:
                game.kill()
                _, err = game.communicate(timeout=10)
        self.assertIsNone(stopped, "the game stopped by itself: " + err.decode(errors="replace")[-2000:])
        saved = progression(self.scratch)
        self.assertIsNotNone(saved, "nothing was ever saved")
        self.assertTrue(self.progressed(), f"no progress in {self.LIMIT} s: {saved}")

    def test_only_the_exact_value_1_turns_it_on(self):
        # the autopilot saves its run at the portal within two seconds; these stay on the title
        with Xvfb(640, 480) as x:
            games = {}
            for value in ("true", "01"):
                scratch = os.path.join(self.scratch, value)
                games[value] = (scratch, subprocess.Popen(
                    [BINARY], env=game_env(scratch, x.display, CV_REPLAY=value), cwd=self.scratch,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            time.sleep(5)
            for value, (scratch, game) in games.items():
                with self.subTest(value):
                    self.assertIsNone(game.poll(), "the game stopped")
                    self.assertIsNone(progression(scratch))
                game.kill()
                game.wait(timeout=10)


class Keyboard(unittest.TestCase):
    """A key pressed on a real X display reaches the game: the title menu
    walks to 存档并退出 and Enter writes the progression file."""

    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="cv-e2e-")
        self.save_file = os.path.join(self.scratch, "save", "cindervault.txt")

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def xdotool(self, display, *args):
        subprocess.run(["xdotool", *args], env={**os.environ, "DISPLAY": display}, check=True,
                       timeout=20, stdout=subprocess.DEVNULL)

    def tap(self, display, key):
        # held across several frames: a press and release between two frames is never seen
        # (and released before the menu's auto-repeat starts at 0.49 s)
        self.xdotool(display, "keydown", key)
        time.sleep(0.3)
        self.xdotool(display, "keyup", key)
        time.sleep(0.2)

    @unittest.skipUnless(shutil.which("xdotool"), "needs xdotool")
    def test_arrow_keys_walk_the_title_menu_and_enter_acts(self):
        with Xvfb(640, 480) as x:
            game = subprocess.Popen([BINARY], env=game_env(self.scratch, x.display), cwd=self.scratch,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                # only once mapped: a window still being set up cannot take the focus
                self.xdotool(x.display, "search", "--sync", "--onlyvisible", "--name", "Cindervault",
                             "windowfocus", "--sync")
                time.sleep(0.5)
                self.tap(x.display, "Down")   # row 1
                self.tap(x.display, "Up")     # row 0
                self.tap(x.display, "Up")     # wraps to row 4, 存档并退出
                self.assertFalse(os.path.exists(self.save_file), "saved before the confirm")
                self.tap(x.display, "Return")
                deadline = time.monotonic() + 10
                while not os.path.exists(self.save_file) and time.monotonic() < deadline:
                    time.sleep(0.1)
                self.assertIsNone(game.poll(), "the game stopped")
            finally:
                game.kill()
                game.wait(timeout=10)
        with open(self.save_file) as f:
            self.assertEqual(f.read(), "coins=10\nowned=0\nhero=0\nskin=0\nweapons=0,1\n")


if __name__ == "__main__":
    unittest.main(verbosity=2)
