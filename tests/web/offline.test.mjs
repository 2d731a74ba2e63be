// The game after one visit: with the server gone and the browser offline, a reload still plays
// the lab and the battle, pictures and all; the browser finds it installable on the home
// screen; and a new version of the site replaces the kept one on the next visit, its old
// cache thrown away.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import * as reader from './lib/reader.mjs';
import { visit } from './lib/session.mjs';
import { facts, siteFolder, spoken } from './lib/game.mjs';
import * as play from './lib/play.mjs';

const { MENU, LAB, BATTLE } = play;

// Waits until the service worker controls the page and its cache is the only one: the names.
async function keptBy(page, cache) {
  await page.waitForFunction(
    async (wanted) => navigator.serviceWorker.controller !== null && (await caches.keys()).join() === wanted,
    { timeout: 15_000, polling: 50 },
    cache ?? '',
  ).catch(async () => {
    throw new Error(`the page is not kept by ${cache}: ${await page.evaluate(async () => (await caches.keys()).join())}`);
  });
}

// The test's mark of the next version in the page, or null; null too while a page is replaced.
const version = (page) =>
  page.evaluate(() => document.querySelector('meta[name="zorgaly-test-version"]')?.content ?? null).catch(() => null);

const cacheOf = async (site) => /const CACHE = '([^']+)'/.exec(await readFile(join(site, 'sw.js'), 'utf8'))[1];

async function offline(page, server) {
  await server.close();
  await page.setOfflineMode(true);
  page.problems.length = 0;
  await page.reload({ waitUntil: 'load' });
}

async function playOffline(page) {
  await play.screen(page, MENU);
  await (await play.button(page, MENU, facts.menu.lab_button)).click();
  await play.screen(page, LAB);
  const animal = 5;
  await reader.mouseDrag(page, await reader.control(page, 'button', play.animalName(animal)), await reader.control(page, 'image', spoken(LAB, facts.lab.container)));
  await (await play.button(page, LAB, facts.lab.mutate_button)).click();
  await play.waitToRead(page, play.mutantOf([animal]));
  await reader.control(page, 'image', play.mutantOf([animal]));
  await (await play.button(page, LAB, facts.lab.menu_button)).click();
  await (await play.button(page, MENU, facts.menu.battle_button)).click();
  await play.screen(page, BATTLE);
  await reader.mouseDrag(page, await play.stoneIcon(page), await play.emptyCatapult(page));
  await (await play.button(page, BATTLE, facts.stone.fire_button)).click();
  await play.stoneLands(page);
  // Every picture the screens hold came whole from the kept site.
  const broken = await page.evaluate(() => [...document.images].filter((i) => i.complete && i.naturalWidth === 0).map((i) => i.src));
  assert.deepEqual(broken, [], 'no picture left out of the kept site');
}

// Chromium's own judgement that the page kept by its worker installs on the home screen.
async function installable(page) {
  const cdp = await page.createCDPSession();
  const manifest = await cdp.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, [], 'the manifest reads without an error');
  const { name, lang, display } = JSON.parse(manifest.data);
  assert.deepEqual({ lang, display }, { lang: 'ru', display: 'standalone' });
  assert.match(name, /^[А-ЯЁ][а-яё]+$/, 'the game\'s Russian name');
  // A name, a start, icons large enough, a worker that answers.
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, [], 'installable');
}

// Each in a browser and on a server of its own: side by side.
describe('offline', { concurrency: true }, () => {
  test('after one visit the game installs, and plays with no network at all', async (t) => {
    const { page, server } = await visit(t);
    await keptBy(page, await cacheOf(siteFolder()));
    await installable(page);
    await offline(page, server);
    await playOffline(page);
    assert.deepEqual(page.problems, [], 'no console error, failed request or uncaught exception offline');
  });

  test('a new version replaces the kept one on the next visit', async (t) => {
    // The next version: the same site with another cache name and a page that says so.
    const next = await mkdtemp(join(tmpdir(), 'zorgaly-next-'));
    t.after(() => rm(next, { recursive: true, force: true }));
    await cp(siteFolder(), next, { recursive: true });
    const old = await cacheOf(next);
    const worker = await readFile(join(next, 'sw.js'), 'utf8');
    await writeFile(join(next, 'sw.js'), worker.replace(`'${old}'`, `'${old}-next'`));
    const index = await readFile(join(next, 'index.html'), 'utf8');
    await writeFile(join(next, 'index.html'), index.replace('</head>', '<meta name="zorgaly-test-version" content="next">\n</head>'));

    const { page, server } = await visit(t);
    await keptBy(page, old);
    server.root = next;
    // The next visit: answered by the kept version, whose worker finds the new one, and the
    // page, untouched yet, shows it by itself.
    await page.reload({ waitUntil: 'load' });
    await reader.eventually(async () => (await version(page)) === 'next', 'the next visit shows the new version', 15_000);
    await keptBy(page, `${old}-next`);
    await offline(page, server);
    await play.screen(page, MENU);
    assert.equal(await version(page), 'next', 'offline, the page is the new version\'s');
  });
});
