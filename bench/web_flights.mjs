// The battle's flights as the page itself sees them, for the browser's tick cadence: a tick
// is a moving picture's move in the page (a change of its element's left or top, seen by a
// MutationObserver when the tick's task ends), timed on performance.now(). Nothing of the
// page's own is wrapped or changed: the observer and a passive listener only watch.

// Run in the page before its own scripts (evaluateOnNewDocument).
export function flightRecorder() {
  const record = { presses: [], moves: [] };
  window.__zorgalyBenchFlights = record;
  addEventListener('pointerup', (event) => record.presses.push(event.timeStamp), { capture: true, passive: true });
  const places = new WeakMap();
  const observer = new MutationObserver((mutations) => {
    const now = performance.now();
    for (const { target } of mutations) {
      if (!target.classList?.contains('image')) continue;
      const place = `${target.style.left} ${target.style.top}`;
      if (places.get(target) === place) continue;
      places.set(target, place);
      record.moves.push({ ms: now, shown: target.style.display !== 'none' });
    }
  });
  document.addEventListener('DOMContentLoaded', () => observer.observe(document.getElementById('desktop'), {
    attributes: true, attributeFilter: ['style'], subtree: true,
  }));
}

// One flight: press() starts it (a click on "Огонь!" or "Ход врага"); waited for until the
// flying picture is moved and hidden in one tick, its last. Returns the release's time and
// every tick's, on the page's clock.
export async function nextFlight(page, press) {
  await page.evaluate(() => {
    window.__zorgalyBenchFlights.moves.length = 0;
    window.__zorgalyBenchFlights.presses.length = 0;
  });
  await press();
  // Polled by a mutation observer in the page, not by calls from here in mid-flight.
  await page.waitForFunction(() => window.__zorgalyBenchFlights.moves.some((m) => !m.shown),
                             { polling: 'mutation', timeout: 10_000 });
  return page.evaluate(() => {
    const { presses, moves } = window.__zorgalyBenchFlights;
    return { released_ms: presses.at(-1) ?? null, ticks_ms: moves.map((m) => m.ms) };
  });
}
