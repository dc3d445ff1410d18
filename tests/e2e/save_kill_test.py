"""The progression file survives the game being killed in the middle of a
save. The real binary plays by itself on a private Xvfb display (CV_REPLAY=1:
through the portal, room after room, the run saved on every room entry and
every 6 s) and is killed with SIGKILL again and again: at random moments, and
the instant a save begins (seen through inotify on the save directory). After
every kill the file must be whole: exactly the lines the game writes, never
cut off, and once written never gone. Bounded: a few seconds a round."""
import ctypes
import os
import random
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest

from e2e_test import BINARY
from harness import Xvfb

ROUNDS = 16
ROUND_LIMIT = 30  # s; the first save comes about a second after the start
SAVE_FILE = "cindervault.txt"

# The file as the game writes it: five lines, then the run line while a run
# is saved, each ended by a line feed.
NUMBER = r"\d+(?:\.\d+)?"
LINES = [
    re.compile(r"coins=\d+"),
    re.compile(r"owned=\d(?:,\d)*"),
    re.compile(r"hero=\d"),
    re.compile(r"skin=[0-3]"),
    re.compile(r"weapons=\d{1,2},\d{1,2}"),
]
RUN_LINE = re.compile(
    r"run=\d,[0-3],\d+,{n},{n},\d+,\d+,{n},{n},{n},{n},{n},{n},{n},\d+,[01],[01],\d+,\d+,\d{{1,2}}(?:\|\d{{1,2}})*"
    .format(n=NUMBER))


def whole(text):
    """Why the text is not a complete progression file, or None."""
    if not text.endswith("\n"):
        return "does not end with a line feed"
    lines = text[:-1].split("\n")
    if len(lines) not in (5, 6):
        return f"{len(lines)} lines"
    for pattern, line in zip(LINES + [RUN_LINE], lines):
        if not pattern.fullmatch(line):
            return f"malformed line {line!r}"
    return None


class Inotify:
    """Events in one directory: enough of inotify(7) through ctypes."""
    IN_MODIFY, IN_CREATE = 0x2, 0x100
    HEADER = struct.Struct("iIII")

    def __init__(self, directory):
        self.libc = ctypes.CDLL(None, use_errno=True)
        self.fd = self.libc.inotify_init1(os.O_NONBLOCK | os.O_CLOEXEC)
        if self.fd < 0:
            raise OSError(ctypes.get_errno(), "inotify_init1")
        if self.libc.inotify_add_watch(self.fd, directory.encode(), self.IN_CREATE | self.IN_MODIFY) < 0:
            raise OSError(ctypes.get_errno(), "inotify_add_watch")

    def close(self):
        os.close(self.fd)

    def drain(self):
        """The events waiting, as (mask, name) pairs."""
        events = []
        while True:
            try:
                data = os.read(self.fd, 65536)
            except BlockingIOError:
                return events
            at = 0
            while at < len(data):
                _, mask, _, length = self.HEADER.unpack_from(data, at)
                at += self.HEADER.size
                events.append((mask, data[at:at + length].rstrip(b"\0").decode()))
                at += length

    def wait(self, wanted, deadline):
        """Spins until an event of the mask arrives; its name, or None past
        the deadline. Spinning rather than sleeping: the kill must land while
        the save is still under way."""
        while time.monotonic() < deadline:
            for mask, name in self.drain():
                if mask & wanted:
                    return name
        return None


class KilledWhileSaving(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="cv-kill-")
        self.save_dir = os.path.join(self.scratch, "save")
        os.mkdir(self.save_dir)
        self.save_file = os.path.join(self.save_dir, SAVE_FILE)

    def tearDown(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def start(self, display):
        env = {k: v for k, v in os.environ.items() if not k.startswith(("CV_", "TOVREN_"))}
        env.update(DISPLAY=display, TOVREN_SAVE_DIR=self.save_dir, CV_REPLAY="1")
        return subprocess.Popen([BINARY], env=env, cwd=self.scratch,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def read_save(self):
        try:
            with open(self.save_file, "rb") as f:
                return f.read().decode()
        except FileNotFoundError:
            return None

    def test_every_kill_leaves_a_whole_file(self):
        rng = random.Random(os.environ.get("CV_KILL_SEED", "cindervault"))
        watch = Inotify(self.save_dir)
        self.addCleanup(watch.close)
        written = False   # once a save has completed, the file never goes away again
        mid_save = 0      # kills that landed between the start of a save and its rename
        states = set()
        with Xvfb(640, 480) as x:
            for round_number in range(ROUNDS):
                at_save_start = round_number % 2 == 0
                watch.drain()
                game = self.start(x.display)
                try:
                    if at_save_start:
                        # the first change in the directory opens a save
                        name = watch.wait(Inotify.IN_CREATE | Inotify.IN_MODIFY, time.monotonic() + ROUND_LIMIT)
                        self.assertIsNotNone(name, f"round {round_number}: no save began")
                        # anywhere from the first write to the rename
                        spin_until = time.perf_counter() + rng.uniform(0, 0.001)
                        while time.perf_counter() < spin_until:
                            pass
                    else:
                        # anywhere in the lobby, the portal, the first rooms and autosaves
                        time.sleep(rng.uniform(0.5, 8))
                    self.assertIsNone(game.poll(), f"round {round_number}: the game stopped by itself")
                    game.send_signal(signal.SIGKILL)
                finally:
                    game.kill()
                    game.wait(timeout=10)

                leftovers = [n for n in os.listdir(self.save_dir) if n != SAVE_FILE]
                for name in leftovers:
                    self.assertRegex(name, r"^cindervault\.txt\.tmp-\d+$")
                    # a save clears what the games killed before it left behind
                    if at_save_start:
                        self.assertEqual(name, f"cindervault.txt.tmp-{game.pid}",
                                         f"round {round_number}: an earlier game's temporary stayed")
                mid_save += f"cindervault.txt.tmp-{game.pid}" in leftovers
                text = self.read_save()
                if text is None:
                    self.assertFalse(written, f"round {round_number}: the file is gone")
                    continue
                written = True
                problem = whole(text)
                self.assertIsNone(problem, f"round {round_number}: {problem}:\n{text!r}")
                states.add(text)
        self.assertTrue(written, "no save ever completed")
        print(f"{ROUNDS} kills, {mid_save} in the middle of a save; {len(states)} distinct files",
              file=sys.stderr)


class FileCheck(unittest.TestCase):
    """The check itself tells whole files from cut-off ones."""

    def test_whole_and_cut_off_files(self):
        fresh = "coins=10\nowned=0\nhero=0\nskin=0\nweapons=0,1\n"
        run = "run=3,1,7,120,95.5,4,2,1.25,0.15,165,1.2,1.5,0.8,0.05,1,1,0,42,88,0|3|11\n"
        self.assertIsNone(whole(fresh))
        self.assertIsNone(whole(fresh + run))
        for cut in range(len(fresh + run) - 1):
            text = (fresh + run)[:cut]
            if text != fresh:
                self.assertIsNotNone(whole(text), repr(text))
        self.assertIsNotNone(whole(fresh + fresh))


if __name__ == "__main__":
    unittest.main(verbosity=2)
