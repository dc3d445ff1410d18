"""The program built on this machine's SDL2 (`make sdl`), as the handheld
draws: under a private Xvfb display of each handheld screen size, capture
mode writes a picture of the whole screen, the logical screen letterboxed in
it, and the pictures kept in tests/pictures, as near as GLES2 draws them.
    python3 tests/sdl/sdl_test.py SDL_PROGRAM"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import fixed_pictures  # noqa: E402
import png  # noqa: E402
from harness import CLEAR  # noqa: E402

SDL_PROGRAM = os.environ.get("CV_SDL_BINARY", "build-sdl/cindervault")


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

    def test_the_sdl_program_runs_on_sdl2(self):
        needed = subprocess.run(["ldd", SDL_PROGRAM], capture_output=True, text=True, check=True).stdout
        self.assertIn("libSDL2-2.0.so.0", needed)
        self.assertNotIn("libglfw", needed)

    def test_every_handheld_screen_is_filled_letterboxed_and_drawn_as_kept(self):
        for (scene, (width, height)), (picture, log) in fixed_pictures.capture_all(SDL_PROGRAM, self.scratch).items():
            with self.subTest(f"{scene} {width}x{height}"):
                self.assertIsNotNone(picture, log[-2000:])
                self.assertIn("(SDL2): Initialized", log)
                image = png.read(picture)
                self.assertEqual(image[:2], (width, height))
                left, top, right, bottom = letterbox(width, height)
                # the bars, where there are any, and the corners of the logical screen inside them
                for x, y in ((0, 0), (left - 1, top - 1), (right, bottom), (width - 1, height - 1)):
                    if 0 <= x < width and 0 <= y < height and not (left <= x < right and top <= y < bottom):
                        self.assertEqual(png.pixel(image, x, y), CLEAR, (x, y))
                # A screen smaller than the logical one shows it shrunk from a
                # texture: GLES2 samples it at medium precision, so the soft
                # edges of the shrunk picture come out a shade apart.
                tolerance = 8 if min(width / 640, height / 480) >= 1 else 32
                kept = png.read(fixed_pictures.path(scene, (width, height)))
                self.assertLess(png.differing(image, kept, tolerance), 0.01)


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        SDL_PROGRAM = sys.argv.pop(1)
    # each run starts in a scratch folder of its own
    SDL_PROGRAM = os.path.abspath(SDL_PROGRAM)
    unittest.main(verbosity=2)
