"""Instructions a frame of the shipped aarch64 program, counted where it runs:
the port's own program (dist/cindervault/cindervault) under qemu-aarch64 with
the Debian 11 root's run-time, SDL2 and Mesa (softpipe, to a private Xvfb),
and the project's TCG plugin (tools/aarch64count) charging each instruction
to its object: the program ("game"), libraylib ("raylib") and the C library
as far as those two call it ("libc"); SDL, the GL driver and X11 are left
out. Sound opens on ALSA's null device, so start-up synthesizes the effects
as on a handheld. Each staged scene is started at each screen size and its
first FRAMES frames are counted from raylib's BeginDrawing to the next; the
start-up is everything before the first.

    python3 tools/instructions_aarch64.py BUILD DIST

BUILD holds tools/aarch64count/cv_aarch64count.so, DIST the port (make port).
A frame over FRAME_BUDGET or a start-up over START_BUDGET fails the run."""
import concurrent.futures
import os
import re
import statistics
import subprocess
import sys
import tempfile

CHECKOUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.join(CHECKOUT, "tests", "e2e"))
from harness import Xvfb  # noqa: E402  a private display for each run, started without races
BULLSEYE = os.path.join(CHECKOUT, ".deps", "bullseye")
SCENES = ("title", "gallery", "lobby", "rack", "heroes", "menu", "portal", "fight", "melee", "elite", "skill",
          "combo", "shop", "boss", "bossskill", "dead", "win")
SIZES = ("640x480", "1280x720", "480x320", "720x720")
FRAMES = 12
FRAME_BUDGET = 8_000_000
START_BUDGET = 40_000_000
LIMIT = 900  # s for one run under emulation
PARTS = ("game", "raylib", "libc")


def marker(library):
    """raylib's BeginDrawing as the file offset the plugin looks for."""
    symbols = subprocess.run(["readelf", "-sW", "--dyn-syms", library], capture_output=True, text=True,
                             check=True).stdout
    address = int(re.search(r"^\s*\d+: ([0-9a-f]+) .* BeginDrawing$", symbols, re.M).group(1), 16)
    segments = subprocess.run(["readelf", "-lW", library], capture_output=True, text=True, check=True).stdout
    for offset, vaddr, size in re.findall(r"LOAD\s+0x([0-9a-f]+) 0x([0-9a-f]+) 0x[0-9a-f]+ 0x([0-9a-f]+)", segments):
        offset, vaddr, size = int(offset, 16), int(vaddr, 16), int(size, 16)
        if vaddr <= address < vaddr + size:
            return address - vaddr + offset
    raise SystemExit(f"BeginDrawing lies in no segment of {library}")


def count(plugin, program, offset, scene, size):
    """[(part counts) for the start-up, then each frame] of one run."""
    with tempfile.TemporaryDirectory() as scratch:
        home = os.path.join(scratch, "home")
        os.makedirs(home)
        with open(os.path.join(home, ".asoundrc"), "w") as f:
            f.write("pcm.!default {\n    type null\n}\n")
        report = os.path.join(scratch, "report.txt")
        env = {k: v for k, v in os.environ.items() if not k.startswith(("CV_", "TOVREN_", "DISPLAY"))}
        env.update(HOME=home, GALLIUM_DRIVER="softpipe", CV_SCENE=scene, TOVREN_SAVE_DIR=os.path.join(scratch, "save"))
        arguments = f"{plugin},program={os.path.basename(program)},marker=libraylib.so.600:{offset:x}," \
                    f"frames={FRAMES},out={report}"
        with Xvfb(*map(int, size.split("x"))) as x:
            subprocess.run(["qemu-aarch64", "-L", BULLSEYE, "-plugin", arguments, program], env=dict(env, DISPLAY=x.display),
                           cwd=scratch, timeout=LIMIT, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        with open(report) as f:
            lines = [line.split() for line in f]
    if len(lines) != FRAMES + 1:
        raise SystemExit(f"{scene} at {size}: {len(lines) - 1} frames counted of {FRAMES}")
    return [dict(zip(PARTS, map(int, line[1:4]))) for line in lines]


def millions(n):
    return f"{n / 1e6:.2f}"


def main():
    build, dist = sys.argv[1], sys.argv[2]
    plugin = os.path.abspath(os.path.join(build, "tools", "aarch64count", "cv_aarch64count.so"))
    program = os.path.abspath(os.path.join(dist, "cindervault", "cindervault", "cindervault"))
    offset = marker(os.path.join(os.path.dirname(program), "libs.aarch64", "libraylib.so.600"))
    runs = [(scene, size) for size in SIZES for scene in SCENES]
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        counted = dict(zip(runs, pool.map(lambda run: count(plugin, program, offset, *run), runs)))

    print(f"aarch64 instructions of the shipped program under qemu-user, millions: the first frame, the median "
          f"of frames 2..{FRAMES} split game + raylib + libc, and the most any frame took")
    failed = []
    for size in SIZES:
        print(f"== {size}")
        print(f"{'scene':<10} {'first':>7} {'steady':>7} {'game':>6} {'raylib':>6} {'libc':>6} {'most':>7}")
        for scene in SCENES:
            start, *frames = counted[(scene, size)]
            totals = [sum(frame.values()) for frame in frames]
            steady = statistics.median_low(totals[1:])
            typical = frames[totals.index(steady, 1)]
            print(f"{scene:<10} {millions(totals[0]):>7} {millions(steady):>7} "
                  + " ".join(f"{millions(typical[part]):>6}" for part in PARTS) + f" {millions(max(totals)):>7}")
            if max(totals) > FRAME_BUDGET:
                failed.append(f"{scene} at {size}: a frame of {millions(max(totals))} M")
    starts = [sum(counted[run][0].values()) for run in runs]
    first = counted[("title", "640x480")][0]
    print(f"start-up to the first frame (the title at 640 x 480): {millions(sum(first.values()))} M "
          + "(" + ", ".join(f"{part} {millions(first[part])}" for part in PARTS) + f"); the most of any run "
          f"{millions(max(starts))} M")
    if max(starts) > START_BUDGET:
        failed.append(f"a start-up of {millions(max(starts))} M")
    for line in failed:
        print(f"over the budget: {line}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
