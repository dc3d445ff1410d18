"""What every test of the real program shares: a private Xvfb display, the
environment a run gets (a scratch save folder, no tooling switches), and the
colour of the bars beside the logical screen."""
import os
import subprocess

CLEAR = (8, 6, 14)
RUN_LIMIT = 60  # s; a capture run takes a fraction of that


def game_env(scratch, display=None, **extra):
    """The test's environment without the tooling switches, saving under scratch."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY") and not k.startswith(("CV_", "TOVREN_"))}
    env["TOVREN_SAVE_DIR"] = os.path.join(scratch, "save")
    if display:
        env["DISPLAY"] = display
    env.update(extra)
    return env


class Xvfb:
    """A private X display of the given size, gone when the block ends."""

    def __init__(self, width, height):
        self.size = f"{width}x{height}x24"

    def __enter__(self):
        read_fd, write_fd = os.pipe()
        # -noreset: by default the server resets when its last client leaves and
        # drops any client still connecting, whose window then cannot be opened
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", self.size, "-nolisten", "tcp", "-noreset"],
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
