"""From the raw runs to the figures of the report, each with its goal and whether it is met."""

import math
import statistics

EDGE_S = 10.0  # the stretches at the start and the end of the cadence run compared for drift


def median(values):
    return statistics.median(values)


def percentile(values, p):
    """Nearest-rank percentile: a value that was measured."""
    ordered = sorted(values)
    return ordered[max(0, math.ceil(p / 100 * len(ordered)) - 1)]


def goal(name, measured, target, met):
    return {"name": name, "measured": measured, "goal": target, "met": bool(met)}


def start_up(runs):
    game = [r["first_frame_ms"] for r in runs["game"]]
    base = [r["first_frame_ms"] for r in runs["baseline"]]
    pair_ratios = [g / b for g, b in zip(game, base)]
    map_game = [r["map_ms"] for r in runs["game"]]
    map_base = [r["map_ms"] for r in runs["baseline"]]
    map_ratio = median(map_game) / median(map_base)
    whole_game = [r["whole_ms"] for r in runs["game"]]
    whole_base = [r["whole_ms"] for r in runs["baseline"]]
    ratio = median(game) / median(base)
    return {
        "pairs": len(game),
        "windows": runs["windows"],
        "game_ms": (min(game), median(game), max(game)),
        "baseline_ms": (min(base), median(base), max(base)),
        "ratio": ratio,
        "pair_ratio_median": median(pair_ratios),
        "map_game_ms": (min(map_game), median(map_game), max(map_game)),
        "map_baseline_ms": (min(map_base), median(map_base), max(map_base)),
        "map_ratio": map_ratio,
        "map_pair_ratio_median": median([g / b for g, b in zip(map_game, map_base)]),
        "whole_game_ms": (min(whole_game), median(whole_game), max(whole_game)),
        "whole_baseline_ms": (min(whole_base), median(whole_base), max(whole_base)),
        "whole_ratio": median(whole_game) / median(whole_base),
        "goals": [goal("Start-up, exec to the main menu's first frame", f"{ratio:.3f} x baseline", "at most 1.15 x",
                       ratio <= 1.15),
                  goal("Start-up, exec to the main menu's map on the X server", f"{map_ratio:.3f} x baseline",
                       "at most 1.15 x", map_ratio <= 1.15)],
    }


def memory(runs, pictures):
    stages = list(runs["game"][0].keys())
    game = {s: median([r[s]["hwm_kb"] for r in runs["game"]]) for s in stages}
    base = median([r["end"]["hwm_kb"] for r in runs["baseline"]])
    # The pictures the screens show are taken to be every picture their designs hold: in play the
    # lab shows each of its mutants, and a decoded picture is kept for the rest of the run. The
    # pictures on the screens at the moment of reading give the tighter budgets beside it.
    pictures_kb = pictures["designed_bytes"] / 1024
    shown_kb = pictures["shown_bytes"] / 1024
    budget = 1.10 * (base + pictures_kb)
    peak = game["end"]
    return {
        "pairs": len(runs["game"]),
        "game_kb": game,
        "baseline_kb": base,
        "pictures": pictures,
        "budget_kb": budget,
        "shown_budget_kb": 1.10 * (base + shown_kb),
        "strict_budget_kb": base + 1.10 * pictures_kb,
        "excess_kb": peak - base,
        "goals": [goal("Peak resident memory after all three screens", f"{peak:.0f} kB",
                       f"at most {budget:.0f} kB (1.10 x (baseline + pictures))", peak <= budget)],
    }


def _flights(raw):
    """Each shot with its ticks in order; the count its start place calls for ("expected") is the
    game's own, printed by the driver."""
    flights = [dict(f, ticks=[]) for f in raw["flights"]]
    for t in raw["ticks"]:
        flights[t["flight"]]["ticks"].append(t)
    # The last shot may have been cut off by the end of the run.
    return [f for f in flights if f["ticks"] and f["enabled_ns"]]


def _slope_ms_per_minute(points):
    """Least-squares slope of (seconds, ms) points, in ms per minute."""
    n = len(points)
    mx = sum(x for x, _ in points) / n
    my = sum(y for _, y in points) / n
    sxx = sum((x - mx) ** 2 for x, _ in points)
    sxy = sum((x - mx) * (y - my) for x, y in points)
    return 60 * sxy / sxx if sxx else 0.0


def cadence(raw):
    tick_ms = raw["tick_ms"]
    flights = _flights(raw)
    # The stone's flights from its first place, the longest it makes.
    stone_ticks = max(f["expected"] for f in flights if f["kind"] == "stone-hit")
    stone_ms = stone_ticks * tick_ms
    complete = [f for f in flights if len(f["ticks"]) == f["expected"]]
    wrong_count = [f for f in flights if len(f["ticks"]) != f["expected"] and f is not flights[-1]]
    intervals, lateness, durations, stone_longest = [], [], [], []
    t0 = flights[0]["enabled_ns"]
    for f in complete:
        previous = f["enabled_ns"]
        for k, t in enumerate(f["ticks"], start=1):
            intervals.append((t["at_ns"] - previous) / 1e6)
            previous = t["at_ns"]
            lateness.append(((t["at_ns"] - t0) / 1e9, (t["at_ns"] - f["enabled_ns"]) / 1e6 - k * tick_ms))
        duration = (f["ticks"][-1]["at_ns"] - f["enabled_ns"]) / 1e6
        durations.append((f["kind"], len(f["ticks"]), duration))
        if f["kind"] == "stone-hit" and len(f["ticks"]) == stone_ticks:
            stone_longest.append(duration)
    run_s = lateness[-1][0]
    early = [ms for s, ms in lateness if s <= EDGE_S]
    late = [ms for s, ms in lateness if s >= run_s - EDGE_S]
    drift = median(late) - median(early)
    slope = _slope_ms_per_minute(lateness)
    med = median(intervals)
    p99 = percentile(intervals, 99)
    worst_stone = max(stone_longest, key=lambda d: abs(d - stone_ms))
    worst_stone_pct = 100 * abs(worst_stone - stone_ms) / stone_ms
    flight_errors = [d - n * tick_ms for _, n, d in durations]
    return {
        "tick_ms": tick_ms, "flights": len(flights), "complete": len(complete), "wrong_count": len(wrong_count),
        "ticks": len(intervals), "run_s": run_s,
        "interval_ms": {"min": min(intervals), "p1": percentile(intervals, 1), "median": med,
                        "mean": statistics.fmean(intervals), "p99": p99, "max": max(intervals)},
        "lateness_ms": {"min": min(ms for _, ms in lateness), "median": median([ms for _, ms in lateness]),
                        "max": max(ms for _, ms in lateness), "first_10s": median(early), "last_10s": median(late)},
        "drift_ms": drift, "slope_ms_per_min": slope,
        "stone_longest": {"ticks": stone_ticks, "count": len(stone_longest), "median": median(stone_longest), "min": min(stone_longest), "max": max(stone_longest),
                     "worst_pct": worst_stone_pct},
        "flight_error_ms": {"median": median(flight_errors), "max": max(flight_errors)},
        "goals": [
            goal("Tick interval, median", f"{med:.3f} ms", f"{tick_ms:g} ms +/- 0.5 ms", abs(med - tick_ms) <= 0.5),
            goal("Tick interval, 99th percentile", f"{p99:.3f} ms", f"at most {tick_ms + 3:g} ms", p99 <= tick_ms + 3),
            goal(f"{stone_ticks}-tick stone flight ({len(stone_longest)} flights), worst",
                 f"{worst_stone:.2f} ms ({worst_stone_pct:.2f} %)", f"{stone_ms:g} ms +/- 2 %", worst_stone_pct <= 2),
            goal(f"Drift over {run_s:.0f} s: lateness, last 10 s - first 10 s", f"{drift:+.3f} ms",
                 "within +/- 0.5 ms, no lost or extra tick", abs(drift) <= 0.5 and not wrong_count),
        ],
    }


def tick_work(raw):
    tick_ms = raw["tick_ms"]
    flights = _flights(raw)
    budget_ms = 0.02 * tick_ms
    cpu, thread_cpu, by_place = [], [], {"first": [], "flying": [], "last": []}
    over_boxes = 0
    middle = 0
    for f in flights:
        if len(f["ticks"]) != f["expected"]:
            continue
        boxes = 2 * f["width"] * f["height"]  # the picture's old place and its new one
        for k, t in enumerate(f["ticks"]):
            cpu.append(t["cpu_ns"] / 1e6)
            thread_cpu.append(t["thread_cpu_ns"] / 1e6)
            place = "first" if k == 0 else "last" if k == len(f["ticks"]) - 1 else "flying"
            by_place[place].append(t)
            if place == "flying":
                middle += 1
                over_boxes += t["changed_px"] > boxes
    window = raw["window_px"]

    def area(ticks, key):
        values = [t[key] for t in ticks]
        return {"median": median(values), "max": max(values), "median_pct": 100 * median(values) / window,
                "max_pct": 100 * max(values) / window}

    mean = statistics.fmean(cpu)
    return {
        "ticks": len(cpu), "window_px": window,
        "cpu_ms": {"median": median(cpu), "mean": mean, "p99": percentile(cpu, 99), "max": max(cpu)},
        "thread_cpu_ms": {"median": median(thread_cpu), "mean": statistics.fmean(thread_cpu),
                          "p99": percentile(thread_cpu, 99)},
        "areas": {place: {"count": len(ts), "changed": area(ts, "changed_px"), "painted": area(ts, "painted_px")}
                  for place, ts in by_place.items()},
        "over_boxes": over_boxes, "flying_ticks": middle,
        "goals": [
            goal("CPU per tick with its repaint, mean (whole process)", f"{mean:.3f} ms ({100 * mean / tick_ms:.2f} %)",
                 f"at most {budget_ms:.2f} ms (2 % of {tick_ms:g} ms)", mean <= budget_ms),
            goal("Repainted area of a flying tick", f"{over_boxes} of {middle} ticks beyond the picture's two places",
                 "only the picture's old and new place", over_boxes == 0),
        ],
    }


def idle(raw, screens, tour_rests_on):
    goals = []
    for name in list(screens) + ["tour"]:
        r = raw[name]
        where = f"{tour_rests_on} after all three screens" if name == "tour" else name
        goals.append(goal(f"Idle on {where} for {r['seconds']:.0f} s",
                          f"{r['switches']} wake-ups, {r['cpu_ns'] / 1e6:.3f} ms CPU",
                          "no wake-up, no CPU", r["switches"] == 0 and r["cpu_ns"] == 0))
    return {"runs": raw, "goals": goals}


def headless(raw):
    long_s = median(raw["long_s"])
    start_s = median(raw["start_s"])
    play_s = long_s - start_s
    return {
        "ticks": raw["ticks"], "inputs": raw["inputs"], "lines": raw["lines"], "verdict": raw["verdict"],
        "long_s": long_s, "start_s": start_s, "runs": len(raw["long_s"]),
        "ticks_per_s": raw["ticks"] / play_s, "inputs_per_s": raw["inputs"] / play_s,
        "lines_per_s": raw["lines"] / play_s,
        "game_time_ratio": raw["ticks"] * raw["tick_ms"] / 1000 / play_s,
        "monkey_events": raw["monkey_events"], "monkey_rates": raw["monkey_rates"],
        "monkey_rate": median(raw["monkey_rates"]),
    }
