// The browser's benchmarks, run by bench/bench.py beside the desktop's: the built site served on
// a loopback port, loaded in Debian's headless chromium (or $CHROMIUM). Prints one JSON object:
// what was fetched before the main menu could be pressed, the time to that moment against a
// yardstick page, the tick cadence over a long run of flights, and the program's file sizes.
//
//   node bench/web_bench.mjs SITE_FOLDER PAIRS WARMUP_PAIRS ROUNDS
//
// $ZORGALY_TABLES names the command that prints the game's tables (tests/web/lib/game.mjs).
import { mkdtemp, readFile, readdir, rm } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import { tmpdir } from 'node:os';
import { extname, join, relative, resolve } from 'node:path';
import { serveSite } from '../tests/web/lib/site_server.mjs';
import { launchBrowser } from '../tests/web/lib/browser.mjs';
import { facts } from '../tests/web/lib/game.mjs';
import { menuProbe, pressableSince, yardstickPages } from './web_yardstick.mjs';
import { flightRecorder, nextFlight } from './web_flights.mjs';
import * as reader from '../tests/web/lib/reader.mjs';
import * as play from '../tests/web/lib/play.mjs';

const [folder, pairs, warmups, rounds] = [process.argv[2], ...process.argv.slice(3, 6).map(Number)];
const site = resolve(folder);
const VIEWPORT = { width: 1280, height: 900 };
const say = (text) => process.stderr.write(`bench (browser): ${text}\n`);

// Files a server that gzips sends gzipped; what is compressed already (pictures, WOFF2) goes as
// it is, as servers leave those types alone. zlib's default level (6), which is also Apache's
// and most hosts'.
const kSentAsIs = new Set(['.png', '.jpg', '.jpeg', '.gif', '.woff2', '.ico']);
async function sizes(file) {
  const bytes = await readFile(file);
  const gzip = kSentAsIs.has(extname(file).toLowerCase()) ? bytes.length : gzipSync(bytes).length;
  return { raw: bytes.length, gzip };
}

// One load in a browsing context of its own (an empty cache, no service worker yet): the time
// from navigation to the probe's target being pressable, and every resource the page fetched.
async function load(browser, origin, selector) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport(VIEWPORT);
    await page.evaluateOnNewDocument(menuProbe, selector);
    await page.goto(`${origin}/`, { waitUntil: 'load', timeout: 30_000 });
    const pressable = await pressableSince(page);
    const fetched = await page.evaluate(() => [
      { path: location.pathname, start: 0, end: performance.getEntriesByType('navigation')[0].responseEnd },
      ...performance.getEntriesByType('resource').map((r) => ({
        path: new URL(r.name).pathname, start: r.startTime, end: r.responseEnd,
      })),
    ]);
    return { ms: pressable.ms, target: pressable.target, fetched };
  } finally {
    await context.close();
  }
}

// The game, the yardstick and the menu's markup loaded in turn, each round in another order,
// so that none always finds the machine as another left it.
const MENU_BUTTON = '#desktop .window:not([hidden]) .button';
async function startUp(browser, pages) {
  const runs = {};
  let lastGame = null;
  for (let i = 0; i < warmups + pairs; i++) {
    const order = i % 2 ? [...pages].reverse() : pages;
    for (const { name, origin, selector } of order) {
      const run = await load(browser, origin, selector);
      if (i >= warmups) (runs[name] ??= []).push(run.ms);
      if (name === 'game') lastGame = run;
    }
  }
  return { runs, menuButton: lastGame.target, fetched: lastGame.fetched, fetchedPressableMs: lastGame.ms };
}

// The fetched files' sizes, and which were asked for before the menu could be pressed (all
// of them counted, whether or not they had arrived by then) and which after.
async function fetchedSizes(folder, fetched, pressableMs) {
  const out = [];
  for (const f of fetched) {
    const file = join(folder, f.path.endsWith('/') ? `${f.path}index.html` : f.path);
    out.push({ ...f, ...(await sizes(file)), before: f.start < pressableMs });
  }
  return out;
}

// The program's own files: its WebAssembly and every script of the site.
async function programSizes(folder) {
  const out = [];
  for (const entry of await readdir(folder, { recursive: true, withFileTypes: true })) {
    if (!entry.isFile() || !/\.(wasm|js)$/.test(entry.name)) continue;
    const file = join(entry.parentPath ?? entry.path, entry.name);
    out.push({ path: relative(folder, file), ...(await sizes(file)) });
  }
  return out.sort((a, b) => b.raw - a.raw);
}

// The battle, played for a long run of flights: a stone dragged onto the catapult and fired,
// then "Ход врага", each waited for until it lands; every fourth round "Главное меню" and
// "Стрельба" put the lives back before either side could win.
async function cadence(browser, origin) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport(VIEWPORT);
    await page.evaluateOnNewDocument(flightRecorder);
    await page.goto(`${origin}/`, { waitUntil: 'load' });
    const { MENU, BATTLE } = play;
    const menuButton = await play.button(page, MENU, facts.menu.battle_button);
    const flights = [];
    let battle = null;
    let stones = 0;
    for (let round = 0; round < rounds; round++) {
      if (round % 4 === 0) {
        if (battle) await battle.menu.click();
        await menuButton.click();
        await play.screen(page, BATTLE);
        battle = {
          menu: await play.button(page, BATTLE, facts.battle.menu_button),
          enemy: await play.button(page, BATTLE, facts.battle.enemy_turn_button),
        };
        stones = facts.stone.count_start;
      }
      await reader.mouseDrag(page, await play.stoneIcon(page, stones), await play.emptyCatapult(page));
      stones -= 1;
      const fire = await play.button(page, BATTLE, facts.stone.fire_button);
      flights.push({ shot: 'stone', ...(await nextFlight(page, () => fire.click())) });
      flights.push({ shot: 'enemy', ...(await nextFlight(page, () => battle.enemy.click())) });
    }
    return flights;
  } finally {
    await context.close();
  }
}

async function main() {
  const work = await mkdtemp(join(tmpdir(), 'zorgaly-web-bench-'));
  const browser = await launchBrowser();
  const servers = [await serveSite(site)];
  try {
    say('the yardstick pages');
    const { label, folders } = await yardstickPages(browser, servers[0].origin, site, work, VIEWPORT);
    servers.push(await serveSite(folders.label), await serveSite(folders.menu));
    const pages = [
      { name: 'game', origin: servers[0].origin, selector: MENU_BUTTON },
      { name: 'yardstick', origin: servers[1].origin, selector: '#desktop .window .label' },
      { name: 'menu_markup', origin: servers[2].origin, selector: MENU_BUTTON },
    ];
    say(`start-up, ${pairs} rounds after ${warmups}`);
    const start = await startUp(browser, pages);
    say(`cadence, ${rounds} rounds`);
    const flights = await cadence(browser, servers[0].origin);
    process.stdout.write(JSON.stringify({
      chromium: await browser.version(),
      start_up: { game_ms: start.runs.game, yardstick_ms: start.runs.yardstick, menu_markup_ms: start.runs.menu_markup,
                  menu_button: start.menuButton, yardstick_label: label },
      fetched: await fetchedSizes(site, start.fetched, start.fetchedPressableMs),
      fetched_pressable_ms: start.fetchedPressableMs,
      program: await programSizes(site),
      cadence: flights,
    }) + '\n');
  } finally {
    await browser.close();
    for (const server of servers) await server.close();
    await rm(work, { recursive: true, force: true });
  }
}

await main();
