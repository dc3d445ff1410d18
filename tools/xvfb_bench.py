"""The figures only a real display gives, on the X display in DISPLAY (run it
under xvfb-run, so the GL is Mesa's software rasteriser):

  - start-up to the first frame of the real program: the clock is read just
    before the program is started, and the preloaded cv_firstframe notes when
    the window is ready and when the first frame has been swapped onto the
    display (the program then ends); the median and the slowest of ten starts
    on the title, with an empty save directory;
  - real frames of every staged scene through raylib (cv_frametime);
  - the autopilot playing a minute of a run on a slow card: every fsync made
    to take 100 ms by the preloaded cv_slowsync, the worst frame must stay
    under 20 ms, for the saves are written off the frame.

    xvfb-run -a -s "-screen 0 640x480x24 -noreset" python3 tools/xvfb_bench.py [BUILD]

BUILD is the build folder (default build-bench), holding cindervault,
tools/firstframe/libcv_firstframe.so, tools/slowsync/libcv_slowsync.so and
tools/frametime/cv_frametime."""
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

STARTS = 10
FRAMES = 600  # a scene; ten seconds of play at 60 fps
LIMIT = 60  # s for one start of the program
SLOW_SYNC_MS = 100
WORST_FRAME_MS = 20


def start_up(build):
    """(window ready, first frame) in ms after the program was started, one pair a start."""
    shim = os.path.join(build, "tools", "firstframe", "libcv_firstframe.so")
    times = []
    for _ in range(STARTS):
        with tempfile.TemporaryDirectory() as scratch:
            log = os.path.join(scratch, "firstframe.log")
            env = {k: v for k, v in os.environ.items() if not k.startswith(("CV_", "TOVREN_"))}
            env.update(LD_PRELOAD=shim, FIRSTFRAME_LOG=log, TOVREN_SAVE_DIR=os.path.join(scratch, "save"))
            begin = time.monotonic_ns()
            subprocess.run([os.path.join(build, "cindervault")], env=env, timeout=LIMIT, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            with open(log) as f:
                noted = dict((what, int(ns)) for what, ns in (line.split() for line in f))
            times.append(((noted["window"] - begin) / 1e6, (noted["frame"] - begin) / 1e6))
    return times


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build-bench"
    starts = start_up(build)
    window = [w for w, _ in starts]
    frame = [f for _, f in starts]
    print(f"start-up, {STARTS} starts on the title: window ready {statistics.median(window):.0f} ms "
          f"(slowest {max(window):.0f}), first frame on the display {statistics.median(frame):.0f} ms "
          f"(slowest {max(frame):.0f})")
    sys.stdout.flush()
    frametime = os.path.join(build, "tools", "frametime", "cv_frametime")
    subprocess.run([frametime, str(FRAMES)], timeout=600, check=True)
    if not slow_card(build, frametime):
        sys.exit(1)


def slow_card(build, frametime):
    """The autopilot on a card whose every sync takes SLOW_SYNC_MS: whether its worst frame stayed short."""
    with tempfile.TemporaryDirectory() as scratch:
        env = {k: v for k, v in os.environ.items() if not k.startswith(("CV_", "TOVREN_"))}
        env.update(LD_PRELOAD=os.path.join(build, "tools", "slowsync", "libcv_slowsync.so"),
                   SLOWSYNC_MS=str(SLOW_SYNC_MS), TOVREN_SAVE_DIR=scratch)
        report = subprocess.run([frametime, "--autopilot", "60"], env=env, timeout=600, check=True,
                                capture_output=True, text=True).stdout.strip()
    worst = float(re.search(r"worst (\d+)", report).group(1)) / 1000
    verdict = "under" if worst < WORST_FRAME_MS else "NOT under"
    print(f"{report}\n  every sync {SLOW_SYNC_MS} ms: the worst frame, {worst:.1f} ms, is {verdict} {WORST_FRAME_MS} ms")
    return worst < WORST_FRAME_MS


if __name__ == "__main__":
    main()
