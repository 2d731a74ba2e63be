"""A desktop a screen reader can work in: a window manager on the X display, the accessibility
bus on the session bus the test runs in (dbus-run-session gives each test its own), and the
game with its accessibility bridge switched on. What the game tells the bus is read through
pyatspi, the library Orca itself reads it with.

The processes are told to die with this one, as the X server and the game are (xsession).
"""

import os
import shutil
import subprocess
import tempfile

from xsession import Desktop, Game, Timeout, XServer, _die_with_parent, _stop, wait_until

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
    import pyatspi
except (ImportError, ValueError) as error:  # python3-pyatspi, gir1.2-atspi-2.0
    Atspi = pyatspi = GLib = None
    ATSPI_MISSING = str(error)
else:
    ATSPI_MISSING = None

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
WINDOW_MANAGERS = ("openbox", "metacity")


def missing_tools():
    """What this machine lacks for a session with a screen reader's bus, as readable names."""
    missing = [tool for tool in ("Xvfb", "xdotool", "dbus-run-session") if not shutil.which(tool)]
    if not os.access(BUS_LAUNCHER, os.X_OK):
        missing.append("at-spi2-core")
    if not any(shutil.which(wm) for wm in WINDOW_MANAGERS):
        missing.append("a window manager (openbox)")
    if ATSPI_MISSING:
        missing.append(ATSPI_MISSING)
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        missing.append("a session bus of its own (run it under dbus-run-session)")
    return missing


class Process:
    def __init__(self, argv, env, log):
        self.process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                        preexec_fn=_die_with_parent)

    def alive(self):
        return self.process.poll() is None

    def stop(self):
        _stop(self.process)


def _bus_launched():
    """Whether the launcher owns its name on the session bus. Asking the launcher itself would
    let D-Bus start a second one by activation while the first is still coming up."""
    result = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus",
                             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                            capture_output=True, text=True, timeout=5, check=False)
    return result.stdout.split()[-1:] == ["true"]


class Session:
    """Xvfb, the window manager, the accessibility bus; then the game (start_game) and the
    processes that watch it. Everything stops with stop(), in reverse order."""

    def __init__(self, artifacts):
        self.artifacts = artifacts
        self._logs = []
        self._processes = []
        self.game = None  # stop() may come before the game, when the session cannot start
        self.server = XServer(log_path=self._log_path("xvfb.log"))
        self.desktop = Desktop(self.server.display)
        # The bus launcher keeps its socket in the runtime folder (~/.cache without one) and
        # removes it when it stops: a folder of the session's own, so that tests running side
        # by side never share or remove each other's.
        self._runtime_dir = tempfile.TemporaryDirectory(prefix="zorgaly-a11y-")
        self.env = dict(self.desktop.env, XDG_RUNTIME_DIR=self._runtime_dir.name)
        # How long the bus and the window manager may take to come up: on a machine of two
        # cores running the sanitizers' tests beside it, openbox took longer than 10 s.
        start_up = 30
        try:
            # The launcher owns org.a11y.Bus on the test's own session bus and starts the
            # registry on the bus it makes; Orca and pyatspi find that bus through it.
            self.spawn([BUS_LAUNCHER, "--launch-immediately"], "at-spi-bus-launcher.log")
            wait_until(_bus_launched, start_up, "the accessibility bus")
            wm = next(shutil.which(wm) for wm in WINDOW_MANAGERS if shutil.which(wm))
            self.spawn([wm], "window-manager.log")
            # A window manager owns the root's substructure redirect once it manages windows;
            # until then, windows mapped are not framed, and the focus is not given.
            wait_until(self._window_manager_running, start_up, "the window manager")
        except Exception:
            self.stop()
            raise

    def _log_path(self, name):
        return os.path.join(self.artifacts, name)

    def spawn(self, argv, log_name, env=None):
        log = open(self._log_path(log_name), "wb")
        self._logs.append(log)
        process = Process(argv, env or self.env, log)
        self._processes.append(process)
        return process

    def _window_manager_running(self):
        result = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                capture_output=True, text=True, timeout=5, check=False)
        return "window id" in result.stdout

    def start_game(self, binary, extra_env=None):
        # Qt asks org.a11y.Status whether a screen reader runs before it builds its bridge;
        # this switches the bridge on regardless, as a desktop with Orca does.
        env = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", **(extra_env or {})}
        previous = {name: os.environ.get(name) for name in env}
        os.environ.update(env)
        try:
            self.game = Game(binary, self.server.display, log_path=self._log_path("game.log"))
        finally:
            for name, value in previous.items():
                if value is None:
                    os.environ.pop(name, None)
                else:
                    os.environ[name] = value
        return self.game

    def stop(self):
        if self.game:
            self.game.stop()
        for process in reversed(self._processes):
            process.stop()
        for log in self._logs:
            log.close()
        self.server.stop()
        self._runtime_dir.cleanup()


# --- what the accessibility bus says --------------------------------------------------------

def pump_events():
    """Lets pyatspi deliver the events that have arrived (it has no loop of its own here)."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def application(pid, timeout=10):
    """The game's application object on the accessibility bus, once it has registered."""

    def find():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except GLib.Error:
                continue
        return None

    return wait_until(find, timeout, "the game on the accessibility bus", interval=0.1)


def role_name(accessible):
    return accessible.get_role_name()


def states(accessible):
    return accessible.get_state_set()


def showing(accessible):
    return states(accessible).contains(Atspi.StateType.SHOWING)


def children(accessible):
    result = []
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            result.append(child)
    return result


def walk(accessible):
    """The accessible and everything below it, depth first."""
    yield accessible
    for child in children(accessible):
        yield from walk(child)


def window_named(app, name):
    """The game's window with this accessible name that is showing, or None."""
    for window in children(app):
        try:
            if window.get_name() == name and showing(window):
                return window
        except GLib.Error:
            continue
    return None


def showing_windows(app):
    return [w for w in children(app) if showing(w)]


def focused(app):
    """The object that holds the keyboard focus in the game, or None."""
    for window in showing_windows(app):
        for accessible in walk(window):
            if states(accessible).contains(Atspi.StateType.FOCUSED):
                return accessible
    return None


class EventLog:
    """Records events of some kinds from the game, as Orca would receive them."""

    def __init__(self, pid, kinds):
        self.pid = pid
        self.events = []
        self._listener = Atspi.EventListener.new(self._record)
        for kind in kinds:
            self._listener.register(kind)

    def _record(self, event):
        try:
            source = event.source
            if source.get_process_id() != self.pid:
                return
            self.events.append((event.type, source.get_role_name(), source.get_name(), event.detail1))
        except GLib.Error:
            pass

    def since(self, mark):
        pump_events()
        return self.events[mark:]

    def mark(self):
        pump_events()
        return len(self.events)


__all__ = ["Atspi", "centre_on_screen", "named", "active_window", "wait_active", "EventLog", "Session", "Timeout", "application", "children", "focused", "missing_tools",
           "pump_events", "role_name", "showing", "showing_windows", "walk", "wait_until", "window_named",
           "pyatspi"]


def active_window(app):
    """The game's window that the window manager has activated, or None."""
    for window in showing_windows(app):
        if states(window).contains(Atspi.StateType.ACTIVE):
            return window
    return None


def wait_active(app, name, timeout=10):
    """Waits until the window of this name is the active one, so that keys reach it."""
    return wait_until(lambda: (w := active_window(app)) is not None and w.get_name() == name and w, timeout,
                      f"the window \"{name}\" to be active", interval=0.05)


def centre_on_screen(accessible):
    """The centre of the object's box on the screen, where xdotool would point at it."""
    box = accessible.get_extents(Atspi.CoordType.SCREEN)
    return box.x + box.width // 2, box.y + box.height // 2


def named(root, name, role=None):
    """The first showing object below root with this name (and role name), or None."""
    for accessible in walk(root):
        if accessible.get_name() == name and (role is None or accessible.get_role_name() == role) \
                and showing(accessible):
            return accessible
    return None
