"""The pictures the program must draw, kept beside the tests in
tests/pictures: the desktop build must draw them to the pixel, and the SDL2
build as near as its GL lets it. A picture made from the code under test
cannot catch a fault in that code, so these are made once and kept.

The title and the lobby at every handheld size (below zoom 1 through the small
screen's texture, its filter and its copy); a swing and a boss's attack at 720p,
where lines and outlines are drawn as quads. Capture mode steps by whole
frames, so a scene gives the same picture every time.

After a change meant to alter the look, and looked at, make them again:
    python3 tests/e2e/fixed_pictures.py build/cindervault"""
import os
import shutil
import subprocess
import sys
import tempfile

from harness import RUN_LIMIT, Xvfb, game_env

FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures")
SIZES = ((480, 320), (640, 480), (720, 720), (1280, 720))
FIXED = tuple((scene, size) for size in SIZES for scene in ("title", "lobby")) + (
    ("melee", (1280, 720)),
    ("bossskill", (1280, 720)),
)


def path(scene, size):
    return os.path.join(FOLDER, f"{scene}-{size[0]}x{size[1]}.png")


def capture_all(program, scratch):
    """Every fixed scene drawn by program under scratch: {(scene, size): (its
    picture's path, or None when none was written, and the program's log)}."""
    shots = {}
    for size in SIZES:
        with Xvfb(*size) as x:
            for scene, at in FIXED:
                if at != size:
                    continue
                folder = tempfile.mkdtemp(dir=scratch)
                picture = os.path.join(folder, "shot.png")
                result = subprocess.run([program], env=game_env(folder, x.display, CV_SCENE=scene, CV_CAPTURE=picture),
                                        cwd=folder, capture_output=True, timeout=RUN_LIMIT)
                log = (result.stdout + result.stderr).decode(errors="replace")  # raylib logs to stdout
                ok = result.returncode == 0 and os.path.exists(picture)
                shots[scene, size] = (picture if ok else None, log)
    return shots


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: python3 tests/e2e/fixed_pictures.py PROGRAM")
    with tempfile.TemporaryDirectory() as scratch:
        for (scene, size), (picture, log) in capture_all(os.path.abspath(sys.argv[1]), scratch).items():
            if picture is None:
                sys.exit(f"{scene} at {size[0]}x{size[1]} was not drawn:\n{log[-2000:]}")
            shutil.copyfile(picture, path(scene, size))
            print("made", os.path.relpath(path(scene, size)))
