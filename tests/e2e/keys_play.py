"""The game played with the keyboard alone, as a blind player with a screen reader plays it:
xdotool presses the keys, and everything the player learns comes from the accessibility bus
(what has the focus, the names, the spoken news), never from the screen's pixels.
"""

import contextlib
import os
import re
import shutil
import time

import harness
from harness import Checks
from a11y_session import (Session, Atspi, EventLog, active_window, application, children, focused, missing_tools,
                          pump_events, showing, showing_windows, wait_active, wait_until, walk)

# The windows by the names a screen reader says for them.
MAIN_MENU = "Зоргалы: главное меню"
LAB = "Лаборатория: создай своего мутанта"
BATTLE = "Стрельба: твоя катапульта против робота"

# A name a designer gave, which no player would understand.
DESIGNER_NAME = re.compile(r"^(Image|Label|Line|Shape)[0-9]+$")
CYRILLIC = re.compile(r"[А-Яа-яЁё]")
# What a picture is read as: a graphic, or a push button when the player can pick it up.
PICTURE_ROLES = ("image", "push button")

# One battle at most this long: the random draws make its length vary, and a battle that has
# not ended by then is a fault.
BATTLE_LIMIT_S = 45
ROUNDS_LIMIT = 60


class PlayFailure(Exception):
    pass


class KeyPlayer:
    def __init__(self, session, report, heard=lambda news: None):
        """heard(news) is called with each piece of news the play waited for, before the
        next key (a screen reader's turn to say it)."""
        self.session, self.desktop, self.report, self.on_news = session, session.desktop, report, heard
        self.app = application(session.game.pid)
        # The news: a notification coming into view is what a screen reader speaks.
        self.news = EventLog(session.game.pid, ["object:state-changed:showing"])
        self.heard = 0
        # The focus as a screen reader follows it: by the events that say where it went,
        # rather than by walking the tree after every key.
        self.focus_moves = EventLog(session.game.pid, ["object:state-changed:focused"])
        # A message box opening, likewise: asking the game about its windows after every key
        # would keep it busy answering the test while the screen reader waits.
        self.activations = EventLog(session.game.pid, ["window:activate"])

    # --- what the player hears ------------------------------------------------------------

    def announcements(self):
        """Every text announced so far, in order."""
        return [name for kind, role, name, detail in self.news.since(0)
                if role == "notification" and detail == 1]

    def wait_news(self, pattern, timeout=5):
        """Waits for a piece of news matching pattern that came after the last one waited for;
        returns its text. A message box opening instead ends the wait (None). The host joins
        news that comes while it waits for its window into one notification, so a pattern's ^
        also matches where a joined piece of news begins."""
        if pattern.startswith("^"):
            pattern = r"(?:^|(?<=[.!?] ))" + pattern[1:]
        regex = re.compile(pattern)

        def heard():
            news = self.announcements()
            for i in range(self.heard, len(news)):
                if regex.search(news[i]):
                    self.heard = i + 1
                    return news[i]
            return self.message_box()

        found = wait_until(heard, timeout, f"news like /{pattern}/")
        if not isinstance(found, str):
            return None
        self.on_news(found)
        return found

    def message_box(self):
        """The message box shown now, as (its text, the box), or None."""
        if not any(role in ("alert", "dialog") for kind, role, name, detail in self.activations.since(0)):
            return None
        for window in showing_windows(self.app):
            if window.get_role_name() in ("alert", "dialog"):
                texts = [a.get_name() for a in walk(window) if a.get_role_name() == "label" and a.get_name()]
                return (" ".join(texts), window)
        return None

    # --- the keyboard -------------------------------------------------------------------------

    def focus_name(self):
        moves = [name for kind, role, name, detail in self.focus_moves.since(0) if detail == 1]
        if moves:
            return moves[-1]
        accessible = focused(self.app)
        return accessible.get_name() if accessible else None

    def key(self, name):
        self.desktop.key(name)

    def tab_to(self, wanted, limit=30):
        """Tabs on until the focused object's name matches; its name. Each Tab must move the
        focus (the screen reader says each stop). None if a message box has opened (a shot
        landing ends the battle while the player looks for a button)."""
        regex = re.compile(wanted)
        for _ in range(limit):
            if self.message_box():
                return None
            name = self.focus_name()
            if name and regex.search(name):
                return name
            before = name
            self.key("Tab")
            try:
                wait_until(lambda: self.focus_name() not in (None, before) or self.message_box(), 3,
                           f"Tab to move on from {before!r}")
            except Exception:
                a = focused(self.app)
                raise PlayFailure(f"Tab did not move the focus on from {before!r} "
                                  f"({a.get_role_name() if a else None}, in {active_window(self.app).get_name() if active_window(self.app) else None})") from None
        raise PlayFailure(f"no stop of the tab chain is named /{wanted}/ (last {self.focus_name()!r})")

    def open_window(self, name):
        window = wait_active(self.app, name)
        # The focus is marked from the first moment: a screen reader says where it is.
        wait_until(lambda: self.focus_name(), 3, f"a focused control on {name}")
        return window

    # --- what the tree says ---------------------------------------------------------------------

    def check_names(self, window, screen):
        """Every object the player can meet has a name a person understands."""
        names = []
        for accessible in walk(window):
            if accessible is window or not showing(accessible):
                continue
            role, name = accessible.get_role_name(), accessible.get_name()
            names.append(f"{role}: {name}")
            self.report.check(not DESIGNER_NAME.match(name or ""), f"{screen}: {role} {name!r} is no designer's name")
            self.report.check(bool(name), f"{screen}: a {role} with a name")
            if role in PICTURE_ROLES:
                self.report.check(bool(CYRILLIC.search(name or "")), f"{screen}: {role} {name!r} named in Russian")
        self.report.tree(screen, names)


def play_lab(player, report):
    """From the main menu: Enter opens the lab, the turtle goes into the barrel, a mutant is
    made and its name announced, and "Главное меню" goes back."""
    menu = player.open_window(MAIN_MENU)
    report.check(player.focus_name() == "Создание МУТАНТА",
                 f"main menu: the focus starts on \"Создание МУТАНТА\" ({player.focus_name()!r})")
    player.check_names(menu, "main menu")
    player.key("Return")
    lab = player.open_window(LAB)
    report.check(True, f"lab: opened by Enter, focus on {player.focus_name()!r}")
    player.check_names(lab, "lab")

    player.tab_to("^Черепаха$")
    player.key("space")
    # Held: the picture stays focused, and the pick-up is said; Space again drops it on the
    # barrel, the first target.
    held = player.wait_news("в руке$")
    report.check(held == "Черепаха в руке", f"lab: the pick-up is announced: {held!r}")
    player.key("space")
    news = player.wait_news("в бочке")
    report.check(news == "Черепаха в бочке", f"lab: the drop is announced: {news!r}")
    player.tab_to("^Мутировать$")
    player.key("space")
    news = player.wait_news("^Мутант: ")
    report.check(bool(news) and news.startswith("Мутант: Черепашка-ниндзя"), f"lab: the mutant is announced: {news!r}")
    result = [a.get_name() for a in walk(lab) if a.get_name() == "Черепашка-ниндзя" and showing(a)]
    report.check(len(result) >= 2, f"lab: the result view and its name label read \"Черепашка-ниндзя\" ({len(result)})")
    player.check_names(lab, "lab with a mutant")
    player.tab_to("^Главное меню$")
    player.key("space")
    player.open_window(MAIN_MENU)


def fire_stone(player):
    """A stone picked up, dropped on the catapult (its first target) and fired, by keys: the
    stone's name, the load's news and the landing's; None if a message box ended the battle
    on the way."""
    stone = player.tab_to("^Камень, ")
    if not stone:
        return None
    player.key("space")
    # The pick-up is said before the next key, as a screen reader's user would hear it.
    if not player.wait_news("^Камень в руке$"):
        return None
    player.key("space")
    loaded = player.wait_news("^Катапульта заряжена: камень")
    if not loaded or not player.tab_to("^Огонь!$"):
        return None
    player.key("space")
    landed = player.wait_news(r"^(Попадание!|Промах\.)")
    return (stone, loaded, landed) if landed else None


def open_battle(player):
    """From the main menu, "Стрельба" by keys; the battle's window."""
    player.tab_to("^Стрельба$")
    player.key("space")
    return player.open_window(BATTLE)


def play_battle(player, report):
    """From the main menu: "Стрельба" by keys, then turns until the battle ends: the robot's
    turn, and a stone loaded and fired whenever the move points pay for one. Returns the
    closing box's text."""
    battle = open_battle(player)
    player.check_names(battle, "battle")
    # What a stone costs, as the battle's own description of it says.
    description = next(a.get_name() for a in walk(battle) if (a.get_name() or "").startswith("Камень: "))
    stone_cost = int(re.search(r"Очки (\d+)", description).group(1))
    # And how many there are: a battle of many misses can use them all up, and then goes on
    # with the robot's turns alone, to the robot's victory.
    stones = int(next(a.get_name() for a in walk(battle) if (a.get_name() or "").startswith("Камней: ")).split()[-1])
    began = time.monotonic()
    shots = 0
    for turn in range(ROUNDS_LIMIT):
        if time.monotonic() - began > BATTLE_LIMIT_S:
            raise PlayFailure(f"the battle still runs after {BATTLE_LIMIT_S} s ({turn} turns)")
        if not player.tab_to("^Ход врага$"):
            break
        player.key("space")
        news = player.wait_news(r"^Робот стреляет\. Очки хода: ")
        landing = news and player.wait_news(r"^Робот (попал|промахнулся)")
        if not landing:
            break
        if turn == 0:
            report.check(True, f"battle: the robot's turn is announced: {news!r}, then {landing!r}")
        if int(news.rsplit(" ", 1)[1]) < stone_cost or shots == stones:
            continue
        shot = fire_stone(player)
        if not shot:
            break
        shots += 1
        if shots == 1:
            report.check(True, "battle: {!r} loaded: {!r}; the shot: {!r}".format(*shot))
    else:
        raise PlayFailure(f"the battle did not end in {ROUNDS_LIMIT} turns")
    box = wait_until(player.message_box, 5, "the box that ends the battle")
    text, window = box
    report.check(text in ("Ты победил!", "Тебя разгромили!"),
                 f"battle: ended after {turn + 1} turns, {shots} shots, {time.monotonic() - began:.1f} s: {text!r}")
    return text


class Report(Checks):
    """The checks as they pass or fail; the names checked on every object are printed only where
    they fail, and each screen's tree once."""

    QUIET = ("is no designer's name", "with a name", "named in Russian")

    def tree(self, screen, names):
        print(f"     {screen}: {len(names)} objects: " + "; ".join(names), flush=True)


def command_line(doc, also_needed=()):
    """The test's arguments (--game, --artifacts), or None when the machine lacks what the
    test needs (it says what)."""
    missing = missing_tools() + [tool for tool in also_needed if not shutil.which(tool)]
    return harness.command_line(doc, missing, assets=False)


def play_in_a_session(args, play):
    """The game started in an accessibility session of its own and play(session, report)
    played on it; the exit status. A play that broke off is one failure more, with a picture of
    the display as it was."""
    report = Report()
    session = None

    def picture():
        session.desktop.grab().save(os.path.join(args.artifacts, "failure.png"))

    with contextlib.ExitStack() as teardown, harness.counted(report, picture=picture):
        session = Session(args.artifacts)
        teardown.callback(session.stop)
        session.start_game(args.game)
        play(session, report)
    return report.exit_status()


__all__ = ["KeyPlayer", "PlayFailure", "Report", "command_line", "play_in_a_session", "fire_stone", "open_battle", "play_battle", "play_lab", "Atspi", "active_window", "children", "pump_events"]
