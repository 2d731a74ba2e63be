#!/usr/bin/python3
"""A blind player in a hurry, by keys alone with Orca listening: Space pressed on and on in the
lab, a pick-up, the lab left at once after a mutant and opened again, and a stone fired just
before "Главное меню" with the battle opened again after it has landed. What the game tells the
accessibility bus and what Orca speaks (from its own log) are checked at every step, and Orca's
words through the lab's visit and the battle's are printed. The exit status is 0 when every
check passed, 1 when one failed, 77 (skipped) when the machine lacks Orca or the tools.

    news_play.py --game build/app/zorgaly --artifacts DIR
"""

import re
import sys
import time

from harness import SKIPPED

try:
    from a11y_session import Timeout, wait_until, walk
    from keys_play import BATTLE, LAB, MAIN_MENU, KeyPlayer
    from orca_smoke import play_with_orca, start_orca
except ImportError as error:
    print(f"skipped: missing {error}")
    sys.exit(SKIPPED)

# The lab's animals, one drop each: Space picks the focused one up, Space drops it.
ANIMALS = 5
# How soon after "Мутировать" the player in a hurry leaves, as the player who lost the mutant did.
QUICK_LEAVE_S = 0.15
# Long enough for the game and Orca to have said all there is to say after a step.
SETTLE_S = 2.5
# Long enough for a stone's flight (about half a second), and short enough that the load's news
# was said less than the notification's life ago when the battle shows again.
FLIGHT_S = 1.2
LANDING = re.compile(r"^(Попадание!|Промах\.) ")


class Listener:
    """What Orca has said, read from its log: a notification as "notification TEXT", a key as
    its name and a blank ("space "), anything else as it comes."""

    def __init__(self, log):
        self.log = log

    def mark(self):
        return len(self.log.spoken())

    def since(self, mark):
        return self.log.spoken()[mark:]

    @staticmethod
    def news(lines):
        """The notifications among the lines, by their text (Orca ends each with a full stop)."""
        return [line[len("notification "):].rstrip(".") for line in lines if line.startswith("notification ")]

    def wait_for(self, mark, pattern, timeout=10):
        regex = re.compile(pattern)
        try:
            return wait_until(lambda: next((n for n in self.news(self.since(mark)) if regex.search(n)), None),
                              timeout, f"Orca to say /{pattern}/")
        except Exception:
            return None


def same_news(said, news):
    return said.rstrip(".") == news.rstrip(".")


def pick_up(player, report, orca):
    """Space on the turtle picks it up and says so; Space again drops it into the barrel."""
    player.tab_to("^Черепаха$")
    mark = orca.mark()
    player.key("space")
    picked = news_or_none(player, "в руке$")
    report.check(picked == "Черепаха в руке", f"lab: the pick-up by Space is told: {picked!r}")
    heard = orca.wait_for(mark, "в руке$", timeout=3)
    report.check(heard == "Черепаха в руке", f"lab: Orca says the pick-up: {heard!r}")
    player.key("space")
    player.wait_news("^Черепаха в бочке$")


def space_on_and_on(player, report):
    """From the turtle, Space pressed as fast as a held key repeats: five drops, then the focus
    is on "Мутировать", and the next Space makes a mutant instead of ending the game."""
    player.tab_to("^Черепаха$")
    drops = " ".join(player.announcements()).count(" в бочке")
    for _ in range(2 * ANIMALS):
        player.key("space")
        time.sleep(0.05)
    # News said within one turn of the game's loop is one notification: counted by the phrase.
    wait_until(lambda: " ".join(player.announcements()).count(" в бочке") >= drops + ANIMALS, 5, "the five drops")
    focus = wait_until(lambda: player.focus_name() in ("Мутировать", "Выход") and player.focus_name(), 3,
                       "the focus to settle")
    report.check(focus == "Мутировать", f"lab: after the last drop the focus is on {focus!r}")
    player.heard = len(player.announcements())
    player.key("space")
    mutant = news_or_none(player, "^Мутант: ")
    alive = player.session.game.alive()
    report.check(bool(mutant) and alive, f"lab: the next Space makes a mutant ({mutant!r}), and the game "
                 f"{'runs on' if alive else 'has ended'}")


def news_or_none(player, pattern):
    try:
        return player.wait_news(pattern, timeout=3)
    except Timeout:
        return None


def quick_leave(player, report, orca):
    """"Мутировать", and "Главное меню" 150 ms later: the mutant is what Orca says last, on the
    menu, after the keys that cut it short."""
    mark = orca.mark()
    player.key("space")
    time.sleep(QUICK_LEAVE_S)
    player.key("Tab")
    player.key("space")
    player.open_window(MAIN_MENU)
    time.sleep(SETTLE_S)
    said = orca.since(mark)
    keys = [i for i, line in enumerate(said) if line in ("tab ", "space ")]
    mutants = [i for i, line in enumerate(said) if line.startswith("notification Мутант: ")]
    report.check(bool(keys) and bool(mutants) and mutants[-1] > keys[-1],
                 f"lab left {QUICK_LEAVE_S * 1000:.0f} ms after \"Мутировать\": Orca says the mutant after the "
                 f"last key (said: {said})")
    report.check(len([i for i in mutants if i > keys[-1]]) == 1 if keys else False,
                 "lab left at once: the mutant is said once after the keys")
    return said


def lab_again(player, report, orca):
    """The lab opened again says nothing: all it had to say was said."""
    mark, news_mark = orca.mark(), len(player.announcements())
    player.key("Return")
    player.open_window(LAB)
    time.sleep(SETTLE_S)
    said = orca.since(mark)
    report.check(not orca.news(said), f"lab opened again: Orca says no old news (said: {said})")
    report.check(player.announcements()[news_mark:] == [],
                 f"lab opened again: no news on the bus ({player.announcements()[news_mark:]})")
    player.heard = len(player.announcements())
    player.tab_to("^Главное меню$")
    player.key("space")
    player.open_window(MAIN_MENU)
    return said


def battle_left_in_flight(player, report, orca):
    """A stone loaded and fired, "Главное меню" at once, the battle opened again after the stone
    has landed: no word of the load again, and the landing told once, with the lives as they are."""
    mark = orca.mark()
    player.tab_to("^Стрельба$")
    player.key("space")
    battle = player.open_window(BATTLE)
    player.tab_to("^Камень, ")
    player.key("space")
    player.wait_news("^Камень в руке$")
    player.key("space")
    loaded = player.wait_news("^Катапульта заряжена: камень")
    orca.wait_for(mark, "^Катапульта заряжена: камень")
    # A moment to hear the load before the hurry.
    time.sleep(1)
    player.tab_to("^Огонь!$")
    left = orca.mark()
    # The fire button hides itself and hands the focus to "Ход врага"; the next stop is the menu's.
    player.key("space")
    player.key("Tab")
    player.key("space")
    player.open_window(MAIN_MENU)
    time.sleep(FLIGHT_S)
    on_menu = orca.since(left)
    report.check(not any(same_news(n, loaded) for n in orca.news(on_menu)),
                 f"battle left in flight: the menu says nothing of the load (said: {on_menu})")
    back = orca.mark()
    news_mark = len(player.announcements())
    player.tab_to("^Стрельба$")
    player.key("space")
    battle = player.open_window(BATTLE)
    time.sleep(SETTLE_S)
    said = orca.since(back)
    landings = [n for n in orca.news(said) if LANDING.search(n)]
    report.check(not any(same_news(n, loaded) for n in orca.news(said)),
                 f"battle opened again: no word of the load, the catapult is empty (said: {said})")
    report.check(len(landings) == 1, f"battle opened again: the landing told once: {landings}")
    lives = [a.get_name() for a in walk(battle) if (a.get_name() or "").startswith(("Жизнь робота: ", "Твоя жизнь: "))]
    on_bus = [n for n in player.announcements()[news_mark:] if LANDING.search(n)]
    report.check(len(on_bus) == 1 and all(life in on_bus[0] for life in lives) and len(lives) == 2,
                 f"battle opened again: the landing's lives are the lives now ({on_bus}, {lives})")
    return orca.since(mark)


def play(session, report, home, log):
    orca = Listener(log)
    player = KeyPlayer(session, report)
    player.open_window(MAIN_MENU)
    start_orca(session, home, log)
    visit = orca.mark()
    player.key("Return")
    player.open_window(LAB)
    pick_up(player, report, orca)
    player.tab_to("^Мутировать$")
    quick_leave(player, report, orca)
    lab_again(player, report, orca)
    lab_said = orca.since(visit)
    battle_said = battle_left_in_flight(player, report, orca)
    print("     Orca, the lab visited and left at once, opened again and left: " + " | ".join(lab_said))
    print("     Orca, the battle left in flight and opened again: " + " | ".join(battle_said))
    # Last, since before it was mended the game ended here: back to the lab, the barrel emptied.
    player.tab_to("^Главное меню$")
    player.key("space")
    player.open_window(MAIN_MENU)
    player.key("Return")
    player.open_window(LAB)
    player.key("space")
    player.wait_news("^Бочка пуста")
    space_on_and_on(player, report)


def main():
    return play_with_orca(__doc__, play)


if __name__ == "__main__":
    sys.exit(main())
