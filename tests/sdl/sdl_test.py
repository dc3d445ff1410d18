"""The program built on this machine's SDL2 (`make sdl`), as the handheld
draws: under a private Xvfb display of each handheld screen size, capture
mode writes a picture of the whole screen, the logical screen letterboxed in
it as the GLFW build draws it, and the same picture as that build's.
    python3 tests/sdl/sdl_test.py SDL_PROGRAM GLFW_PROGRAM"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import png  # noqa: E402
from harness import CLEAR, RUN_LIMIT, Xvfb, game_env  # noqa: E402

SDL_PROGRAM = os.environ.get("CV_SDL_BINARY", "build-sdl/cindervault")
GLFW_PROGRAM = os.environ.get("CV_BINARY", "build/cindervault")
# 480 x 320 and 640 x 480 handhelds, the RGB30's square panel, and 720p
SIZES = ((480, 320), (640, 480), (720, 720), (1280, 720))
# the title stands still between frames, so two drawings of it can be compared
SCENE = "title"


def letterbox(width, height):
    """The logical 640 x 480 screen's rectangle in the window, in pixels."""
    zoom = min(width / 640, height / 480)
    x, y = (width - 640 * zoom) / 2, (height - 480 * zoom) / 2
    return round(x), round(y), round(x + 640 * zoom), round(y + 480 * zoom)


class Sdl(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="cv-sdl-")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def capture(self, program, width, height):
        scratch = tempfile.mkdtemp(dir=self.scratch)
        picture = os.path.join(scratch, "shot.png")
        with Xvfb(width, height) as x:
            result = subprocess.run([program], env=game_env(scratch, x.display, CV_SCENE=SCENE, CV_CAPTURE=picture),
                                    cwd=scratch, capture_output=True, timeout=RUN_LIMIT)
        self.assertEqual(result.returncode, 0, result.stderr.decode(errors="replace")[-2000:])
        self.assertTrue(os.path.exists(picture), "no picture written")
        return png.read(picture), (result.stdout + result.stderr).decode(errors="replace")  # raylib logs to stdout

    def test_the_sdl_program_runs_on_sdl2(self):
        needed = subprocess.run(["ldd", SDL_PROGRAM], capture_output=True, text=True, check=True).stdout
        self.assertIn("libSDL2-2.0.so.0", needed)
        self.assertNotIn("libglfw", needed)

    def test_every_handheld_screen_is_filled_and_letterboxed_as_the_glfw_build_draws_it(self):
        for width, height in SIZES:
            with self.subTest(f"{width}x{height}"):
                image, log = self.capture(SDL_PROGRAM, width, height)
                self.assertIn("(SDL2): Initialized", log)
                self.assertEqual(image[:2], (width, height))
                left, top, right, bottom = letterbox(width, height)
                # the bars, where there are any, and the corners of the logical screen inside them
                for x, y in ((0, 0), (left - 1, top - 1), (right, bottom), (width - 1, height - 1)):
                    if 0 <= x < width and 0 <= y < height and not (left <= x < right and top <= y < bottom):
                        self.assertEqual(png.pixel(image, x, y), CLEAR, (x, y))
                inside = {png.pixel(image, x, y) for x in range(left, right, 7) for y in range(top, bottom, 7)}
                self.assertGreater(len(inside), 8, "a nearly blank screen")
                reference, _ = self.capture(GLFW_PROGRAM, width, height)
                # A screen smaller than the logical one shows it shrunk from a
                # texture: GLES2 samples it at medium precision, so the soft
                # edges of the shrunk picture come out a shade apart.
                tolerance = 8 if min(width / 640, height / 480) >= 1 else 32
                self.assertLess(png.differing(image, reference, tolerance), 0.01)


if __name__ == "__main__":
    if len(sys.argv) > 2 and not sys.argv[1].startswith("-"):
        SDL_PROGRAM, GLFW_PROGRAM = sys.argv.pop(1), sys.argv.pop(1)
    # each run starts in a scratch folder of its own
    SDL_PROGRAM, GLFW_PROGRAM = os.path.abspath(SDL_PROGRAM), os.path.abspath(GLFW_PROGRAM)
    unittest.main(verbosity=2)
