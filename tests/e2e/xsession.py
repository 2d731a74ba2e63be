"""A private X display with the game on it, driven by real X input.

Xvfb picks its own free display number (-displayfd), so runs never collide with each other or
with a desktop. Both processes are told to die with this one (PR_SET_PDEATHSIG): a test that
is killed outright by a timeout must not leave an X server or a game behind.

The servers never reset (-noreset). An X server by default starts afresh whenever its last
client leaves, and drops every client that connects meanwhile: a test's xprop or xdotool
leaving just as the window manager or the bus launcher connects took the window manager down
("Failed to open the display"), so that the test waited for it in vain. Measured on a busy
machine: of 900 clients started six at a time on fresh servers, 32 could not connect; with
-noreset none.
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

from PIL import ImageGrab

_PR_SET_PDEATHSIG = 1

# Window titles travel in the locale's encoding: under an ASCII locale (LC_ALL=C) Qt writes
# the game's Cyrillic title into WM_NAME as mangled bytes and xdotool, which matches WM_NAME,
# never finds "Зоргалы". Both run under C.UTF-8, which every Debian system's libc has,
# whatever locale the caller has.
UTF8_LOCALE = "C.UTF-8"


def _die_with_parent():
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


class Timeout(Exception):
    pass


def wait_until(condition, timeout, what, interval=0.03):
    """Polls condition() until it returns something true; that value is returned."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout(f"waited {timeout:.1f} s for {what}")
        time.sleep(interval)


def _display_number(server, fd, timeout=10):
    """The display number an X server started with -displayfd writes once it accepts clients."""
    text = b""
    deadline = time.monotonic() + timeout
    while not text.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise Timeout("the X server did not report its display")
        chunk = os.read(fd, 16)
        if not chunk:
            raise RuntimeError(f"the X server exited with status {server.wait()}")
        text += chunk
    return text.decode().strip()


class XServer:
    def __init__(self, width=1280, height=1024, log_path=None):
        self._log = open(log_path or os.devnull, "wb")
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=self._log, stderr=self._log,
            preexec_fn=_die_with_parent)
        os.close(write_end)
        try:
            self.display = ":" + _display_number(self.process, read_end)
        finally:
            os.close(read_end)

    def stop(self):
        _stop(self.process)
        self._log.close()


class SkipSession(Exception):
    """The machine cannot give the session a test asks for (a test skips, not fails)."""


# Xorg on its dummy driver: one framebuffer in memory, no graphics card or input device needed.
# Its one output shows the whole framebuffer (the pointer cannot leave what the outputs show);
# the two monitors are declared over its halves with RandR (xrandr --setmonitor), and Qt takes
# each monitor as a screen. Xvfb has RandR too, but lists only its own single monitor whatever
# is declared.
_DUMMY_CONFIG = """
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoAddGPU" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam {video_kb}
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0 - 1000.0
  VertRefresh 5.0 - 200.0
  Modeline "{width}x{height}" {clock:.2f} {width} {hsync} {hsync_end} {htotal} {height} {vsync} {vsync_end} {vtotal}
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes "{width}x{height}"
  EndSubSection
EndSection
"""
_DUMMY_DRIVER = "/usr/lib/xorg/modules/drivers/dummy_drv.so"
# RandR wants a monitor's size in millimetres: these give 96 dots per inch.
_MM_PER_PIXEL = 25.4 / 96


class TwoMonitorServer:
    """Xorg with two monitors side by side, named as given: (name, width, height) each, the
    first the primary one, both top-aligned. Raises SkipSession where this machine has no Xorg
    or dummy driver, or Xorg cannot start for this user."""

    def __init__(self, monitors, log_path):
        if not shutil.which("Xorg") or not os.path.exists(_DUMMY_DRIVER) or not shutil.which("xrandr"):
            raise SkipSession("no Xorg with its dummy driver, or no xrandr "
                              "(xserver-xorg-core, xserver-xorg-video-dummy, x11-xserver-utils)")
        (left, left_w, left_h), (right, right_w, right_h) = monitors
        width, height = left_w + right_w, max(left_h, right_h)
        self.monitors = {left: (0, 0, left_w, left_h), right: (left_w, 0, right_w, right_h)}
        self._dir = tempfile.TemporaryDirectory(prefix="zorgaly-xorg-")
        config = os.path.join(self._dir.name, "dummy.conf")
        # Any timing will do for memory: this one refreshes 30 times a second.
        htotal, vtotal = width + 32, height + 4
        with open(config, "w") as file:
            file.write(_DUMMY_CONFIG.format(
                width=width, height=height, video_kb=width * height * 4 // 1024 + 1024,
                clock=htotal * vtotal * 30 / 1e6, hsync=width + 8, hsync_end=width + 16, htotal=htotal,
                vsync=height + 1, vsync_end=height + 2, vtotal=vtotal))
        self._log = open(log_path, "wb")
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xorg", "-displayfd", str(write_end), "-config", config,
             "-logfile", log_path + ".xorg", "-noreset", "-nolisten", "tcp", "-novtswitch"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=self._log, stderr=self._log,
            preexec_fn=_die_with_parent)
        os.close(write_end)
        try:
            self.display = ":" + _display_number(self.process, read_end)
        except (Timeout, RuntimeError) as error:
            self.stop()
            raise SkipSession(f"Xorg did not start ({error}; see {log_path})") from None
        finally:
            os.close(read_end)
        env = dict(os.environ, DISPLAY=self.display)
        xrandr = lambda *args: subprocess.run(["xrandr", *map(str, args)], env=env, check=True,
                                              capture_output=True, timeout=10)
        try:
            output = self._first_output(env)
            for name, (x, y, w, h) in self.monitors.items():
                mm = lambda pixels: round(pixels * _MM_PER_PIXEL)
                # "*": the primary monitor, where the program's first window opens.
                xrandr("--setmonitor", ("*" if x == 0 else "") + name, f"{w}/{mm(w)}x{h}/{mm(h)}+{x}+{y}",
                       output if x == 0 else "none")
            wait_until(lambda: self._listed(env) == set(self.monitors), 5, "both monitors listed")
        except Exception:
            self.stop()
            raise

    @staticmethod
    def _first_output(env):
        listing = subprocess.run(["xrandr"], env=env, capture_output=True, text=True, timeout=10, check=True).stdout
        return next(line.split()[0] for line in listing.splitlines() if " connected" in line)

    @staticmethod
    def _listed(env):
        """The names of the monitors the server lists ("*" marks the primary one)."""
        listing = subprocess.run(["xrandr", "--listmonitors"], env=env, capture_output=True, text=True,
                                 timeout=10).stdout
        return {line.split()[1].lstrip("+*") for line in listing.splitlines()[1:] if len(line.split()) > 1}

    def stop(self):
        _stop(self.process)
        self._log.close()
        self._dir.cleanup()


def _stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=3)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Desktop:
    """xdotool and screen grabs on one display."""

    def __init__(self, display):
        self.display = display
        self.env = dict(os.environ, DISPLAY=display, LC_ALL=UTF8_LOCALE)

    def xdotool(self, *args, timeout=5, check=True):
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True,
                                text=True, timeout=timeout)
        if check and result.returncode != 0:
            raise RuntimeError(f"xdotool {' '.join(map(str, args))}: {result.stderr.strip()}")
        return result

    def visible_windows(self, pid, title_regex, timeout=2):
        """The process's mapped windows with this title, as one whole look at the window tree.
        xdotool walks the tree a window at a time and dies of an X error (BadWindow) when one
        it listed is destroyed before it is read, as a window manager's frames are when a screen
        hides or shows: such a walk saw no answer, and the tree is walked again."""
        deadline = time.monotonic() + timeout
        while True:
            # --all: xdotool's default is to match any one of the conditions.
            found = self.xdotool("search", "--all", "--onlyvisible", "--pid", pid, "--name", title_regex,
                                 check=False)
            if "X Error" not in found.stderr:
                return [int(w) for w in found.stdout.split()]
            if time.monotonic() > deadline:
                raise RuntimeError(f"xdotool search for /{title_regex}/: {found.stderr.strip()}")

    def wait_for_window(self, pid, title_regex, timeout=10, alive=lambda: True):
        """The one visible window of the process with this title, once it is mapped. Fails at
        once if alive() turns false (the game has exited) rather than at the timeout."""
        try:
            windows = wait_until(lambda: self.visible_windows(pid, title_regex) or not alive(), timeout,
                                 f"a window titled /{title_regex}/")
        except Timeout:
            raise Timeout(f"no window titled /{title_regex}/ within {timeout} s") from None
        if not alive():
            raise RuntimeError(f"the game exited while waiting for /{title_regex}/")
        if len(windows) != 1:
            raise RuntimeError(f"{len(windows)} windows titled /{title_regex}/")
        return windows[0]

    def wait_gone(self, pid, title_regex, timeout=5):
        wait_until(lambda: not self.visible_windows(pid, title_regex), timeout,
                   f"the window /{title_regex}/ to close")

    def geometry(self, window):
        """(x, y, width, height) of the window on the screen."""
        shell = self.xdotool("getwindowgeometry", "--shell", window).stdout
        values = dict(line.split("=", 1) for line in shell.split())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def icon_sizes(self, window):
        """The (width, height) of each picture in the window's _NET_WM_ICON, as a window manager
        reads them; empty while the window has none."""
        result = subprocess.run(["xprop", "-id", str(window), "-notype", "32c", "_NET_WM_ICON"], env=self.env,
                                capture_output=True, text=True, timeout=5, check=False)
        _, _, values = result.stdout.partition("=")
        numbers = [int(v) for v in values.replace(",", " ").split() if v.lstrip("-").isdigit()]
        sizes = []
        while len(numbers) >= 2 and numbers[0] > 0 and numbers[1] > 0:
            width, height = numbers[0], numbers[1]
            sizes.append((width, height))
            numbers = numbers[2 + width * height:]
        return sizes

    def focused_window(self):
        return int(self.xdotool("getwindowfocus", "-f").stdout)

    def focus(self, window):
        self.xdotool("windowfocus", "--sync", window)

    def pointer(self):
        values = dict(field.split(":", 1) for field in self.xdotool("getmouselocation").stdout.split())
        return int(values["x"]), int(values["y"])

    def click(self, x, y):
        # mousemove --sync waits for a motion, so it hangs when the pointer is there already
        # (the last case clicked the same button).
        if self.pointer() != (x, y):
            self.xdotool("mousemove", "--sync", x, y)
        self.xdotool("click", "1")

    def drag(self, start, end, steps=6):
        """Press at start, move there in steps with the button held, release at end."""
        args = ["mousemove", "--sync", *start, "mousedown", "1"]
        for i in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * i // steps
            y = start[1] + (end[1] - start[1]) * i // steps
            args += ["mousemove", "--sync", x, y, "sleep", "0.02"]
        args += ["mouseup", "1"]
        self.xdotool(*args)

    def key(self, name):
        self.xdotool("key", name)

    def grab(self):
        return ImageGrab.grab(xdisplay=self.display).convert("RGB")


class Game:
    def __init__(self, binary, display, log_path=None, scales=None):
        """scales: the scale factor of each screen by name, as a desktop sets them for Qt."""
        self._log = open(log_path or os.devnull, "wb")
        self._runtime_dir = tempfile.TemporaryDirectory(prefix="zorgaly-e2e-")
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", LC_ALL=UTF8_LOCALE,
                   XDG_RUNTIME_DIR=self._runtime_dir.name)
        # The test measures the game at 96 dpi, whatever the caller's desktop asks for.
        for name in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
                     "QT_FONT_DPI"):
            env.pop(name, None)
        if scales:
            env["QT_SCREEN_SCALE_FACTORS"] = ";".join(f"{name}={factor}" for name, factor in scales.items())
        self.process = subprocess.Popen([binary], env=env, stdin=subprocess.DEVNULL,
                                        stdout=self._log, stderr=self._log,
                                        preexec_fn=_die_with_parent)
        self.pid = self.process.pid

    def alive(self):
        return self.process.poll() is None

    def wait_exit(self, timeout):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Timeout(f"the game still runs after {timeout} s") from None

    def stop(self):
        _stop(self.process)
        self._log.close()
        self._runtime_dir.cleanup()
