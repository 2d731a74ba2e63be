#!/usr/bin/python3
"""Orca itself, the screen reader a blind player uses on Debian, reading the game: one mutant
made in the lab and one stone loaded and fired in the battle, by keys alone, and what Orca
spoke for them read from its own log of speech (nothing reaches a sound card). The exit status
is 0 when Orca spoke the news, 1 when not, 77 (skipped) when the machine lacks Orca.

    orca_smoke.py --game build/app/zorgaly --artifacts DIR
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import tty

from harness import SKIPPED

try:
    from a11y_session import wait_until
    from keys_play import MAIN_MENU, KeyPlayer, command_line, fire_stone, open_battle, play_in_a_session, play_lab
except ImportError as error:
    print(f"skipped: missing {error}")
    sys.exit(SKIPPED)

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: ?\{.*\})?$")


class OrcaLog:
    """Orca's debug log, read as Orca writes it. Orca keeps a log file's lines in its buffer
    until thousands have gathered, but writes a terminal's line by line: so the log goes to a
    pseudo-terminal, which this drains into the artefacts file and into memory."""

    def __init__(self, path):
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)
        self.device = os.ttyname(self.slave)
        self.lines = []
        self._file = open(path, "wb")
        self._partial = b""
        self._reader = threading.Thread(target=self._drain, daemon=True)
        self._reader.start()

    def _drain(self):
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            self._file.write(chunk)
            self._file.flush()
            *whole, self._partial = (self._partial + chunk).split(b"\n")
            self.lines.extend(line.decode("utf-8", "replace") for line in whole)

    def spoken(self):
        """Everything Orca has said so far, in order."""
        return [m.group(1) for m in map(SPOKEN.search, list(self.lines)) if m]

    def close(self):
        os.close(self.slave)
        self._reader.join(timeout=2)
        os.close(self.master)
        self._file.close()


def start_orca(session, home, log):
    # Orca writes every utterance to its debug log before it hands it to speech-dispatcher.
    # The address leads nowhere: no sound, and no daemon of the desktop's spoken to or started.
    # (A speech-dispatcher of the test's own with the dummy voice was tried: Orca then waited on
    # it and let the game's events pile up, unread.)
    env = dict(session.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_RUNTIME_DIR=home,
               SPEECHD_ADDRESS=f"unix_socket:{os.path.join(home, 'no-speech-dispatcher.sock')}")
    session.spawn(orca_command(log.device), "orca.log", env)
    wait_until(lambda: "Screen reader on." in log.spoken(), 20, "Orca to start")


def orca_command(debug_file):
    """Orca starts only where no other Orca of the same user runs, and --replace would kill
    them: a player's own screen reader, another test run's, or one that died and was never
    reaped (on a machine whose first process does not collect the dead, that one stays for
    good and Orca waits on it). As root the test's Orca gets a process namespace of its own,
    where it is alone; otherwise the test is skipped while another Orca runs."""
    orca = ["orca", f"--debug-file={debug_file}"]
    if os.geteuid() == 0 and shutil.which("unshare"):
        return ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child", *orca]
    if subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True).returncode == 0:
        print("skipped: another Orca of this user is running, and this test would have to stop it")
        sys.exit(SKIPPED)
    return orca


def one_shot(player, report):
    """From the main menu: the battle by keys, a stone loaded and fired; the two pieces of news."""
    open_battle(player)
    shot = fire_stone(player)
    report.check(bool(shot), f"battle: a stone loaded and fired: {shot}")
    return shot[1:] if shot else (None, None)


def play(session, report, home, log):
    orca_said = {}

    # Orca says a notification as its role and its text, and ends a sentence with a full stop
    # where the text has none.
    def wait_for_orca(news):
        def said():
            return next((line for line in log.spoken()
                         if line.startswith("notification ") and line.rstrip(".").endswith(news.rstrip("."))), None)
        try:
            orca_said[news] = wait_until(said, 10, f"Orca to say {news!r}")
        except Exception:
            orca_said[news] = None

    player = KeyPlayer(session, report, heard=wait_for_orca)
    player.open_window(MAIN_MENU)
    start_orca(session, home, log)
    play_lab(player, report)
    mutant = next(news for news in player.announcements() if news.startswith("Мутант: "))
    loaded, landed = one_shot(player, report)
    for what, news in (("the mutant", mutant), ("the load", loaded), ("the shot", landed)):
        report.check(bool(orca_said.get(news)), f"Orca said {what}: {orca_said.get(news)!r}")


def play_with_orca(doc, play):
    """The test's command line, and play(session, report, home, log) played in a session with an
    Orca home of its own and Orca's log; all Orca said is printed at the end. The exit status."""
    args = command_line(doc, also_needed=("orca",))
    if not args:
        return SKIPPED
    with tempfile.TemporaryDirectory(prefix="zorgaly-orca-") as home:
        log = OrcaLog(os.path.join(args.artifacts, "orca-debug.log"))
        try:
            return play_in_a_session(args, lambda session, report: play(session, report, home, log))
        finally:
            print("     Orca said: " + " | ".join(log.spoken()))
            log.close()


def main():
    return play_with_orca(__doc__, play)


if __name__ == "__main__":
    sys.exit(main())
