"""The browser's benchmarks: runs bench/web_bench.mjs on the built site in headless chromium and
turns what it measured into figures, goals and the report's section on the browser."""

import json
import os
import subprocess
from pathlib import Path

from figures import goal, median, percentile

BYTES_GOAL = 400_000     # bytes, gzip-compressed, before the menu can be pressed
START_UP_GOAL = 1.3      # x the yardstick page
HERE = Path(__file__).resolve().parent


def measure(site, tables_tool, pairs, warmups, rounds):
    env = dict(os.environ, ZORGALY_TABLES=json.dumps([str(tables_tool)]))
    out = subprocess.run(["node", str(HERE / "web_bench.mjs"), str(site), str(pairs), str(warmups), str(rounds)],
                         env=env, stdout=subprocess.PIPE, check=True, text=True).stdout
    return json.loads(out)


def _triple(values):
    return (min(values), median(values), max(values))


def figures(raw, tick_ms):
    game, yard, markup = (raw["start_up"][k] for k in ("game_ms", "yardstick_ms", "menu_markup_ms"))
    ratio = median(game) / median(yard)
    before = [f for f in raw["fetched"] if f["before"]]
    before_gzip = sum(f["gzip"] for f in before)
    intervals, first, per_kind = [], [], {}
    for flight in raw["cadence"]:
        ticks = flight["ticks_ms"]
        intervals += [b - a for a, b in zip(ticks, ticks[1:])]
        if flight["released_ms"] is not None and ticks:
            first.append(ticks[0] - flight["released_ms"])
        per_kind.setdefault(flight["shot"], []).append(len(ticks))
    med = median(intervals)
    return {
        "chromium": raw["chromium"],
        "start_up": {"game_ms": _triple(game), "yardstick_ms": _triple(yard), "ratio": ratio, "pairs": len(game),
                     "menu_markup_ms": _triple(markup), "markup_ratio": median(markup) / median(yard),
                     "pair_ratio_median": median([g / y for g, y in zip(game, yard)]),
                     "menu_button": raw["start_up"]["menu_button"], "yardstick": raw["start_up"]["yardstick_label"]},
        "fetched": raw["fetched"], "fetched_pressable_ms": raw.get("fetched_pressable_ms"), "before_gzip": before_gzip, "before_raw": sum(f["raw"] for f in before),
        "program": raw["program"],
        "cadence": {"flights": len(raw["cadence"]), "ticks": sum(len(f["ticks_ms"]) for f in raw["cadence"]),
                    "intervals": len(intervals), "per_kind": per_kind,
                    "interval_ms": {"min": min(intervals), "1st percentile": percentile(intervals, 1),
                                    "median": med, "mean": sum(intervals) / len(intervals),
                                    "99th percentile": percentile(intervals, 99), "max": max(intervals)},
                    "first_ms": _triple(first) if first else None},
        "goals": [
            goal("Browser: bytes fetched (gzip) before the main menu can be pressed", f"{before_gzip:,} bytes",
                 f"at most {BYTES_GOAL:,} bytes", before_gzip <= BYTES_GOAL),
            goal("Browser: navigation to the main menu pressable", f"{ratio:.3f} x yardstick page",
                 f"at most {START_UP_GOAL} x", ratio <= START_UP_GOAL),
            goal("Browser: tick interval, median", f"{med:.3f} ms", f"{tick_ms:g} ms +/- 0.5 ms",
                 abs(med - tick_ms) <= 0.5),
        ],
    }


def _ms(triple):
    lo, mid, hi = triple
    return f"{mid:.1f} ms ({lo:.1f} to {hi:.1f})"


def section(w, table):
    s, c = w["start_up"], w["cadence"]
    label = s["yardstick"]
    lines = [
        "## In the browser",
        "",
        f"The site as `scripts/web.sh` builds it (`build-web/site/`), served on a loopback port by the browser tests'",
        f"static server (`tests/web/lib/site_server.mjs`) and loaded in Debian's headless chromium ({w['chromium']})",
        "at 1280 x 900 by `bench/web_bench.mjs`; every load in a browsing context of its own, so with an empty",
        "cache and no service worker yet, as a first visit.",
        "",
        "### Bytes before the main menu can be pressed",
        "",
        "Every response of one first visit that was asked for before the menu's first button became pressable",
        "(counted whether or not it had arrived by then), at the size a server that gzips would send it: text",
        "(HTML, CSS, JavaScript, the WebAssembly, SVG) gzipped at zlib's default level, what is compressed",
        "already (WOFF2, PNG, JPEG) as it is." +
        (f" In this load the menu was pressable at {w['fetched_pressable_ms']:.1f} ms." if w["fetched_pressable_ms"] else ""),
        "",
        table(["File", "Asked for", "Arrived", "Raw", "Sent"],
              [(f["path"], f"{f['start']:.1f} ms", f"{f['end']:.1f} ms", f"{f['raw']:,}", f"{f['gzip']:,}")
               for f in w["fetched"] if f["before"]]
              + [("total", "", "", f"{w['before_raw']:,}", f"{w['before_gzip']:,}")]),
        "",
        "Asked for after the menu was pressable: " +
        (", ".join(f"{f['path']} ({f['gzip']:,})" for f in w["fetched"] if not f["before"]) or "nothing") +
        " (the lab's and the battle's pictures come when their screens are shown; the service worker then keeps"
        " the whole site).",
        "",
        "### Navigation to the main menu pressable",
        "",
        "From the start of the navigation (the page's own clock, `performance.now()`) to the moment the first",
        "button of the shown window is displayed, has a box, and is what a click at its middle hits, seen by a",
        "probe run in the page before its own scripts (a MutationObserver and animation frames). The",
        "yardstick is the site's own `index.html` with every script taken out and one label in place of the",
        f"program's forms: the menu's window at its place, and in it the menu's first button's text (\"{label['text']}\"),",
        f"place and face ({label['font']}), with the site's fonts.css, page.css and faces; its probe waits for that",
        "label. To tell where the game's time goes, a third page holds the menu's whole markup as the program",
        "leaves it once the menu is pressable (every control, caption and face), in the same shell with no",
        f"program; its probe waits for the menu's first button as the game's does. The three are loaded in turn,",
        f"{s['pairs']} rounds after warm-up rounds, each round in the other order.",
        "",
        table(["Navigation to pressable", "Median (min to max)", "Ratio of medians to the yardstick"], [
            ("Game (main menu)", _ms(s["game_ms"]), f"{s['ratio']:.3f}"),
            ("Yardstick page (one label)", _ms(s["yardstick_ms"]), "1"),
            ("The menu's markup, no program", _ms(s["menu_markup_ms"]), f"{s['markup_ratio']:.3f}"),
        ]),
        "",
        f"Median of the game's load-by-load ratios to the yardstick: {s['pair_ratio_median']:.3f}.",
        "",
        "### Tick cadence",
        "",
        "The battle played by mouse for a long run of flights: a stone dragged onto the catapult and fired, then",
        "\"Ход врага\", each waited for until it lands (the draws are the page's own, hit or miss); every fourth",
        "round \"Главное меню\" and \"Стрельба\" put the lives back before either side could win. A tick is a move of",
        "the flying picture as the page sees it: a MutationObserver on the forms notes the change of the picture's",
        "place when the tick's task ends, on `performance.now()`; nothing of the page is wrapped or changed.",
        "Intervals are those between the ticks of one flight.",
        "",
        f"{c['flights']} flights, {c['ticks']} ticks, {c['intervals']} intervals. Ticks per flight: " +
        "; ".join(f"{kind} {', '.join(f'{k} ticks: {n}' for k, n in sorted(_count(v).items()))}"
                  for kind, v in c["per_kind"].items()) + ".",
        "",
        table(["Interval between ticks", "ms"], [(k, f"{v:.3f}") for k, v in c["interval_ms"].items()]),
        "",
        (f"From the button's release to the flight's first tick: {_ms(c['first_ms'])}." if c["first_ms"] else ""),
        "",
        "### The program's files",
        "",
        table(["File", "Raw", "gzip"],
              [(p["path"], f"{p['raw']:,}", f"{p['gzip']:,}") for p in w["program"]]
              + [("total", f"{sum(p['raw'] for p in w['program']):,}", f"{sum(p['gzip'] for p in w['program']):,}")]),
        "",
    ]
    return "\n".join(lines)


def _count(values):
    out = {}
    for v in values:
        out[v] = out.get(v, 0) + 1
    return out
