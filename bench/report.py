"""docs/performance.md from the figures of one run."""

from pathlib import Path

import web


def _ms(triple):
    lo, mid, hi = triple
    return f"{mid:.1f} ms ({lo:.1f} to {hi:.1f})"


def _mb(kb):
    return f"{kb / 1024:.2f} MB"


def _table(header, rows):
    lines = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    lines += ["| " + " | ".join(str(c) for c in row) + " |" for row in rows]
    return "\n".join(lines)


def _goals(all_goals):
    rows = [(g["name"], g["measured"], g["goal"], "met" if g["met"] else "**missed**") for g in all_goals]
    return _table(["Figure", "Measured", "Goal", ""], rows)


def _window(w):
    return f"{w['width']} x {w['height']} pixels, titled \"{w['title']}\""


def write(path, machine, f, findings):
    s, m, c, w, i, h = f["start_up"], f["memory"], f["cadence"], f["tick_work"], f["idle"], f["headless"]
    goals = s["goals"] + m["goals"] + c["goals"] + w["goals"] + i["goals"] + f["browser"]["goals"]
    out = [
        "# Performance",
        "",
        "Written by `bench/run.sh`, which builds what it needs, runs every measurement below on the real",
        "Qt host under Xvfb and in headless chromium (the last section), and writes this file. Every timing",
        "of the game is set against a yardstick measured in the same run (on the desktop a one-label Qt",
        "Widgets window of the main menu's size and title, `bench/baseline_window.cpp`, built in the same tree",
        "with the same build type and flags; in the browser the site's page shell with one label), since the",
        "machine's speed drifts from run to run.",
        "",
        "## The machine and the run",
        "",
        _table(["", ""], [(k, v) for k, v in machine.items()]),
        "",
        "## Goals",
        "",
        _goals(goals),
        "",
        "## Start-up",
        "",
        "From the exec of the program to the moment its first window's first frame has been painted and",
        "handed to the X server. The start is read in the child itself just before exec; the end is",
        "printed by a probe that both programs install on their application object: it watches for the",
        "first paint event of an exposed top-level window and reads the clock from a call queued there,",
        "which runs once the whole frame (the window and every child) has been painted and flushed. The",
        "game is started exactly as its program file does (`forms::qt::run` with the three screens); the",
        f"two programs run in {s['pairs']} pairs, in turn, each pair changing which goes first, after warm-up runs.",
        "",
        "The same runs are also measured from outside, as a window manager sees them: each program is",
        "started by `zorgaly-bench-mapwatch` (`bench/map_watch.cpp`), which listens on the X server's root",
        "window for the map of the program's first top-level window (MapNotify) and notes when it arrives;",
        "the start is again read in the child just before exec.",
        "",
        f"The window each program reported at its first frame: the game's {_window(s['windows']['game'])}; the "
        f"baseline's {_window(s['windows']['baseline'])}. The baseline takes both from the game's design of its first "
        "screen, and the test `bench/yardstick` checks that the two agree: a label window left at its text's own size "
        "lays out its text before it is mapped, work the game's sized window does not do there.",
        "",
        _table(["", "Game (main menu)", "Baseline (one QLabel)", "Ratio of medians"], [
            ("Exec to first frame, median (min to max)", _ms(s["game_ms"]), _ms(s["baseline_ms"]), f"{s['ratio']:.3f}"),
            ("Exec to the window's map on the X server, median (min to max)", _ms(s["map_game_ms"]),
             _ms(s["map_baseline_ms"]), f"{s['map_ratio']:.3f}"),
            ("Whole process, exec to exit, median", _ms(s["whole_game_ms"]), _ms(s["whole_baseline_ms"]),
             f"{s['whole_ratio']:.3f}"),
        ]),
        "",
        f"Median of the pair-by-pair ratios: {s['pair_ratio_median']:.3f} to the first frame, "
        f"{s['map_pair_ratio_median']:.3f} to the map.",
        "",
        "## Memory",
        "",
        "Peak resident memory (VmHWM) read by the process itself: the game after the main menu, the lab,",
        "the main menu again and the battle have each been shown by clicks on their buttons; the baseline",
        f"after its first frame; both 200 ms after the last frame. Medians of {m['pairs']} runs each.",
        "",
        _table(["Stage", "Peak resident memory"],
               [(f"game, after {stage}" if stage != "end" else "game, at the end", _mb(kb))
                for stage, kb in m["game_kb"].items()] + [("baseline", _mb(m["baseline_kb"]))]),
        "",
        f"The pictures, decoded at 4 bytes a pixel (1x files) and counted once each: every picture the "
        f"three designs hold, the lab's 31 mutants included, {m['pictures']['designed_bytes']:,} bytes; those on "
        f"the screens at the moment of reading, {m['pictures']['shown_bytes']:,} bytes "
        f"({len(m['pictures']['shown'])} pictures). Budget: 1.10 x (baseline + every picture) = "
        f"{_mb(m['budget_kb'])}. Tighter readings: 1.10 x (baseline + the pictures on the screens) = "
        f"{_mb(m['shown_budget_kb'])}; baseline + 1.10 x every picture = {_mb(m['strict_budget_kb'])}. "
        f"The game's peak is {_mb(m['excess_kb'])} above the baseline.",
        "",
        "Where the resident memory is, from /proc/PID/smaps of the idle processes (the game after all three",
        "screens, resting on the battle):",
        "",
        _table(["Kind", "Game", "Baseline", "Difference"],
               [(kind, f"{g} kB", f"{b} kB", f"{g - b:+} kB") for kind, g, b in f["resident"]]),
        "",
        "## Tick cadence",
        "",
        f"The real battle on the real event loop for {c['run_s']:.0f} s: a stone dragged onto the catapult",
        "with the pointer, \"Огонь!\" pressed with a hit queued (`randomSource().queue(0.5f)`), then",
        "\"Ход врага\" with a miss queued, over and over; \"Главное меню\" and \"Стрельба\" put the counters",
        "back before a hit could end the battle. A tick is seen as the move of the flying picture (`Image11`,",
        "`Image14`) in its widget's move events; the first interval of a shot counts from the release of",
        "its button, which enables the timer.",
        "",
        f"{c['flights']} shots, {c['ticks']} ticks; shots whose tick count differs from what their start place "
        f"calls for: {c['wrong_count']}.",
        "",
        _table(["Interval between ticks", "ms"], [(k, f"{v:.3f}") for k, v in c["interval_ms"].items()]),
        "",
        _table([f"Lateness of a tick against its schedule (enable + k x {c['tick_ms']:g} ms)", "ms"],
               [(k.replace("_", " "), f"{v:.3f}") for k, v in c["lateness_ms"].items()]),
        "",
        f"Least-squares trend of the lateness over the run: {c['slope_ms_per_min']:+.4f} ms a minute. "
        f"Shot durations against n x {c['tick_ms']:g} ms: median {c['flight_error_ms']['median']:+.3f} ms, worst "
        f"{c['flight_error_ms']['max']:+.3f} ms. The {c['stone_longest']['count']} stone flights of {c['stone_longest']['ticks']} ticks took "
        f"{c['stone_longest']['min']:.2f} to {c['stone_longest']['max']:.2f} ms (median {c['stone_longest']['median']:.2f}).",
        "",
        "## Work per tick",
        "",
        "CPU time of the whole process (every thread) from one tick's move to the next, over the same run:",
        "between ticks the process sleeps, so this is the tick, its repaint and the event loop's own cost.",
        "The main thread alone is shown beside it.",
        "",
        _table(["CPU per tick", "Whole process", "Main thread"], [
            ("median", f"{w['cpu_ms']['median']:.3f} ms", f"{w['thread_cpu_ms']['median']:.3f} ms"),
            ("mean", f"{w['cpu_ms']['mean']:.3f} ms", f"{w['thread_cpu_ms']['mean']:.3f} ms"),
            ("99th percentile", f"{w['cpu_ms']['p99']:.3f} ms", f"{w['thread_cpu_ms']['p99']:.3f} ms"),
        ]),
        "",
        f"Painted area per tick, against the battle window's {w['window_px']:,} pixels: \"changed\" is the union of",
        "every paint event's region in the window, \"painted\" their sum over widgets (a pixel painted by",
        "the window and by a picture above it counts twice).",
        "",
        _table(["Tick", "Ticks", "Changed, median (max)", "Painted, median (max)"],
               [(place, a["count"],
                 f"{a['changed']['median']:,} px = {a['changed']['median_pct']:.2f} % ({a['changed']['max']:,} px)",
                 f"{a['painted']['median']:,} px ({a['painted']['max']:,} px)")
                for place, a in w["areas"].items()]),
        "",
        "A shot's first tick also swaps the loaded catapult for the thrown one, and its last tick puts",
        "the empty catapult back (and may change the robot's damage stage); the ticks between move the",
        "picture alone.",
        "",
        "## Idle",
        "",
        "Each screen in a process of its own (and the baseline), with no timer enabled, left alone for",
        "the time given after a one-second settle: the context switches of every thread (voluntary and",
        "not, from /proc/PID/task/*/status) and their time on the CPU (schedstat, in ns).",
        "",
        _table(["Process", "Threads", "Wake-ups", "CPU"],
               [(name, len(r["threads"]), r["switches"], f"{r['cpu_ns'] / 1e6:.3f} ms ({r['ticks']} clock ticks)")
                for name, r in i["runs"].items()]),
        "",
        "## Headless speed",
        "",
        f"`zorgaly-scenario` on a generated battle ({h['lines']:,} lines: {h['inputs']:,} clicks and drags, "
        f"{h['ticks']:,} ticks, every flight checked where it comes to rest; verdict \"{h['verdict']}\"): median of "
        f"{h['runs']} runs {h['long_s']:.3f} s, of which {h['start_s'] * 1000:.1f} ms is the runner starting on a "
        f"one-line scenario. Net: {h['ticks_per_s']:,.0f} ticks/s, {h['inputs_per_s']:,.0f} clicks and drags/s "
        f"(the battle played {h['game_time_ratio']:,.0f} times faster than real time).",
        "",
        f"`zorgaly-monkey --seed 1 --events {h['monkey_events']}`: {h['monkey_rate']:,} events/s (median of "
        f"{len(h['monkey_rates'])} runs: {', '.join(f'{r:,}' for r in h['monkey_rates'])}).",
        "",
    ]
    out += [web.section(f["browser"], _table), ""]
    if findings:
        out += ["## Findings", "", findings.strip(), ""]
    Path(path).write_text("\n".join(out))
