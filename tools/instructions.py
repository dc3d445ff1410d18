"""Instructions per frame of every staged scene and the crowded fight, by the
game's update, its drawing and raylib's batching of the calls, counted by
callgrind under Xvfb at the handheld's 640 x 480 (make bench):
    python3 tools/instructions.py BUILD_DIR
Callgrind counts instructions, not time, so the figures do not move with the
machine's speed or load. Each part's instructions are summed by the object
they ran in: the program itself (the game's code and the drawing calls),
libraylib (batching the calls), and the C and C++ run-time libraries both call
(libc, libm, libstdc++, libgcc_s) as far as the program or raylib call them;
everything else (the GL driver, Mesa's rasteriser and LLVM, X11, the loader,
and the run-time as the driver calls it) is left out. A scene over BUDGET
instructions a frame fails the run."""
import os
import re
import subprocess
import sys
import tempfile

FRAMES = 4          # counted frames of each part of a scene
BUDGET = 10_000_000  # instructions a frame: half of what a 1.5 GHz in-order core at 0.8 a cycle retires in 1/60 s
CORE_HZ, IPC = 1.5e9, 0.8
RUN_TIME = ("libc.so", "libm.so", "libstdc++.so", "libgcc_s.so")


def kind(obj, program):
    name = os.path.basename(obj)
    if os.path.realpath(obj) == os.path.realpath(program):
        return "game"
    if name.startswith("libraylib.so"):
        return "raylib"
    if name.startswith(RUN_TIME):
        return "run-time"
    return None


def costs(path, program):
    """The dump's description and its counted instructions: each counted
    object's own, and the run-time's as far as a counted object called it."""
    names, functions = {}, {}
    shares = {"game": 0, "raylib": 0, "run-time": 0}
    current = callee = function = None
    desc = ""
    call_from = None  # the share the next cost line goes to, when it is a call's
    with open(path, errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("desc: Trigger:"):
                desc = line.split("Client Request:", 1)[-1].strip()
            elif line.startswith(("ob=", "cob=")):
                m = re.match(r"c?ob=\((\d+)\)(?: (.*))?", line)
                if m.group(2):
                    names[m.group(1)] = m.group(2)
                obj = names.get(m.group(1), m.group(1))
                if line.startswith("ob="):
                    current = callee = obj
                else:
                    callee = obj
            elif line.startswith("fn="):
                m = re.match(r"fn=\((\d+)\)(?: (.*))?", line)
                if m.group(2):
                    functions[m.group(1)] = m.group(2)
                function = functions.get(m.group(1), m.group(1))
                callee = current
            elif line.startswith("cfn="):
                m = re.match(r"cfn=\((\d+)\)(?: (.*))?", line)
                if m and m.group(2):
                    functions[m.group(1)] = m.group(2)
            elif line.startswith(("fl=", "fi=", "fe=")):
                callee = current
            elif line.startswith("calls="):
                caller = kind(current, program) if current else None
                target = kind(callee, program) if callee else None
                # a call's inclusive cost counts once, from the counted code into the run-time;
                # below main the C library's start calls everything else
                into_run_time = caller in ("game", "raylib") and target == "run-time" and function != "(below main)"
                call_from = "run-time" if into_run_time else ""
                callee = current
            elif line[:1].isdigit() or line[:1] in "+-*":
                fields = line.split()
                if len(fields) < 2:
                    continue
                if call_from is not None:
                    if call_from:
                        shares[call_from] += int(fields[1])
                    call_from = None
                    continue
                k = kind(current, program) if current else None
                if k in ("game", "raylib"):
                    shares[k] += int(fields[1])
    return desc, shares


def main():
    build = sys.argv[1]
    program = os.path.join(build, "tools", "instructions", "cv_instructions")
    scratch = tempfile.mkdtemp(prefix="cv-instructions-")
    out = os.path.join(scratch, "callgrind.out")
    subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 640x480x24 -noreset", "valgrind", "--tool=callgrind",
                    "--collect-atstart=no", f"--callgrind-out-file={out}", program, str(FRAMES)],
                   check=True, timeout=3600, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    parts = {}
    dumps = [name for name in os.listdir(scratch) if re.fullmatch(r"callgrind\.out\.\d+", name)]
    for name in sorted(dumps, key=lambda name: int(name.rsplit(".", 1)[1])):  # the scenes' order
        desc, shares = costs(os.path.join(scratch, name), program)
        if not desc:
            continue
        scene, part = desc.rsplit(" ", 1)
        parts.setdefault(scene, {})[part] = {k: v / FRAMES for k, v in shares.items()}
    print(f"640x480, {FRAMES} counted frames of each part; instructions a frame, in thousands")
    print(f"{'scene':10} {'update':>8} {'draw':>8} {'raylib':>8} {'run-time':>9} {'total':>8} {'ms':>6}")
    over = []
    for scene, p in parts.items():
        update = sum(p["update"].values())
        draw_game, raylib = p["draw"]["game"], p["draw"]["raylib"]
        run_time = p["draw"]["run-time"]
        total = update + draw_game + raylib + run_time
        ms = total / (CORE_HZ * IPC) * 1000
        print(f"{scene:10} {update / 1e3:8.0f} {draw_game / 1e3:8.0f} {raylib / 1e3:8.0f} {run_time / 1e3:9.0f} "
              f"{total / 1e3:8.0f} {ms:6.2f}")
        if total > BUDGET:
            over.append(scene)
    print("counted: the program's own code, libraylib's, and the C and C++ run-time (libc, libm, libstdc++,")
    print("libgcc_s) as far as those two call it; the GL driver and everything else left out")
    print(f"ms: on a {CORE_HZ / 1e9:.1f} GHz in-order core retiring {IPC} instructions a cycle")
    if over:
        print(f"over the budget of {BUDGET / 1e6:.0f} million a frame: {', '.join(over)}")
        sys.exit(1)
    print(f"every scene within the budget of {BUDGET / 1e6:.0f} million instructions a frame")


if __name__ == "__main__":
    main()
