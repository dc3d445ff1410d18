"""End-to-end tests of the real binary: the version query, the missing
display, and capture mode under a private Xvfb display. Every run of the
program is bounded in time and uses a scratch save directory."""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import png

BINARY = os.environ["CV_BINARY"]
VERSION = os.environ["CV_VERSION"]  # the build's version text
CLEAR = (8, 6, 14)
RUN_LIMIT = 60  # s; a capture run takes a fraction of that


class Xvfb:
    """A private X display of the given size, gone when the block ends."""

    def __init__(self, width, height):
        self.size = f"{width}x{height}x24"

    def __enter__(self):
        read_fd, write_fd = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", self.size, "-nolisten", "tcp"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            number = f.readline().strip()
        if not number:
            self.proc.kill()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        return self

    def __exit__(self, *exc):
        self.proc.terminate()
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()


class Program(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="cv-e2e-")

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def run_game(self, args=(), display=None, **extra):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "CV_CAPTURE", "CV_SCENE", "CV_REPLAY")}
        env["TOVREN_SAVE_DIR"] = os.path.join(self.scratch, "save")
        if display:
            env["DISPLAY"] = display
        env.update(extra)
        return subprocess.run([BINARY, *args], env=env, cwd=self.scratch, capture_output=True,
                              timeout=RUN_LIMIT)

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

    def capture(self, width, height, args=()):
        path = os.path.join(self.scratch, "shot.png")
        with Xvfb(width, height) as x:
            result = self.run_game(args, display=x.display, CV_CAPTURE=path)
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

    def test_capture_never_writes_the_progression_file(self):
        self.capture(640, 480)
        self.assertFalse(os.path.exists(os.path.join(self.scratch, "save", "cindervault.txt")))
        self.assertFalse(os.path.exists(os.path.join(self.scratch, "cindervault-save.txt")))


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
            env = {k: v for k, v in os.environ.items() if not k.startswith(("CV_", "TOVREN_"))}
            env.update(DISPLAY=x.display, TOVREN_SAVE_DIR=os.path.dirname(self.save_file))
            game = subprocess.Popen([BINARY], env=env, cwd=self.scratch,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                self.xdotool(x.display, "search", "--sync", "--name", "Cindervault", "windowfocus", "--sync")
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
