"""The soak test: the autopilot plays the real program for SOAK_MINUTES
minutes of real time (20 by default) on the X display in DISPLAY (`make soak`
runs it under its own xvfb-run), with a scratch save directory. Every few
seconds it reads the program's resident memory from /proc; at the end it stops
the program and checks that

  - the program was still running (no crash, no exit on its own);
  - the memory it commits (anonymous and shared-memory pages: its own heap,
    the GL driver's, the window's image) stayed below 100 MB at every reading;
    the code of the libraries it maps (file-backed pages the kernel can drop
    and read back, under Xvfb mostly Mesa's software rasteriser and LLVM,
    which alone come to some 65 MB for an empty raylib window) is reported
    with the resident total but not limited;
  - the resident memory stayed flat once warmed up: after the first two
    minutes (the first third of a shorter run) it never rose more than GROWTH
    above the most it had reached by then;
  - the progression file is well-formed and its saved run loads (cv_savecheck).

CV_BINARY is the program, CV_SAVECHECK the checker."""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

BINARY = os.environ["CV_BINARY"]
SAVECHECK = os.environ["CV_SAVECHECK"]
MINUTES = float(os.environ.get("SOAK_MINUTES", "20"))
SAMPLE = 5  # s between two readings of the memory
COMMITTED_LIMIT = 100 * 1000 * 1000  # bytes
GROWTH = 2 * 1024 * 1024  # bytes
WARM_UP = min(120.0, MINUTES * 60 / 3)  # s


def memory(pid):
    """VmRSS, VmHWM, RssFile and the committed pages of the process, in bytes."""
    fields = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key, _, value = line.partition(":")
            if key in ("VmRSS", "VmHWM", "RssAnon", "RssFile", "RssShmem"):
                fields[key] = int(value.split()[0]) * 1024
    fields["committed"] = fields["RssAnon"] + fields["RssShmem"]
    return fields


def mb(n):
    return f"{n / 1e6:.1f} MB"


def main():
    scratch = tempfile.mkdtemp(prefix="cv-soak-")
    save = os.path.join(scratch, "save")
    env = {k: v for k, v in os.environ.items() if not k.startswith(("CV_", "TOVREN_"))}
    env.update(CV_REPLAY="1", TOVREN_SAVE_DIR=save)
    failures = []
    samples = []  # (seconds since start, memory fields)
    with open(os.path.join(scratch, "program.log"), "w") as log:
        game = subprocess.Popen([BINARY], env=env, stdout=log, stderr=subprocess.STDOUT)
        start = time.monotonic()
        try:
            while time.monotonic() - start < MINUTES * 60 and game.poll() is None:
                time.sleep(SAMPLE)
                if game.poll() is None:
                    samples.append((time.monotonic() - start, memory(game.pid)))
            if game.poll() is not None:
                failures.append(f"the program ended by itself after {time.monotonic() - start:.0f} s "
                                f"with status {game.returncode}")
        finally:
            if game.poll() is None:
                game.send_signal(signal.SIGTERM)
                try:
                    game.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    game.kill()
                    game.wait()

    print(f"{MINUTES:g} minutes of the autopilot, {len(samples)} readings")
    print("minute  resident  peak so far  committed  file-backed")
    next_minute = 0.0
    for i, (at, m) in enumerate(samples):
        if at >= next_minute or i == len(samples) - 1:
            print(f"{at / 60:6.1f}  {mb(m['VmRSS']):>8}  {mb(m['VmHWM']):>11}  {mb(m['committed']):>9}  "
                  f"{mb(m['RssFile']):>11}")
            next_minute += 60
    if samples:
        peak = max(m["VmHWM"] for _, m in samples)
        committed = max(m["committed"] for _, m in samples)
        warm = max((m["VmRSS"] for at, m in samples if at <= WARM_UP), default=0)
        later = max((m["VmRSS"] for at, m in samples if at > WARM_UP), default=warm)
        print(f"peak resident {mb(peak)}, committed at most {mb(committed)}; resident {mb(warm)} by "
              f"{WARM_UP / 60:.3g} min, at most {mb(later)} after")
        if committed >= COMMITTED_LIMIT:
            failures.append(f"committed memory {mb(committed)} is not below {mb(COMMITTED_LIMIT)}")
        if later > warm + GROWTH:
            failures.append(f"resident memory grew from {mb(warm)} to {mb(later)} after the warm-up")

    path = os.path.join(save, "cindervault.txt")
    if not os.path.exists(path):
        failures.append("no progression file was written")
    else:
        with open(path) as f:
            print(f.read().rstrip())
        check = subprocess.run([SAVECHECK, path], capture_output=True, text=True, timeout=60)
        print(check.stdout.rstrip())
        if check.returncode != 0:
            failures.append(check.stderr.strip())

    if failures:
        print("soak FAILED (program log and save in " + scratch + "):\n  " + "\n  ".join(failures))
        return 1
    shutil.rmtree(scratch)
    print("soak passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
