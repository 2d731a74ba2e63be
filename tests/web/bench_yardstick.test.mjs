// The browser benchmark's start-up yardstick (bench/web_yardstick.mjs) stands for the game's
// shell with one label: the menu's first button's text, in its face, at its place, and no
// program at all. If it drifted from the game (another face, another place, a script left in),
// the start-up ratio in docs/performance.md would measure something else.
import test from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchBrowser } from './lib/browser.mjs';
import { serveSite } from './lib/site_server.mjs';
import { siteFolder } from './lib/game.mjs';
import { menuProbe, pressableSince, yardstickPages } from '../../bench/web_yardstick.mjs';

const VIEWPORT = { width: 1280, height: 900 };

async function firstControl(browser, server, selector) {
  const page = await browser.newPage();
  await page.setViewport(VIEWPORT);
  await page.evaluateOnNewDocument(menuProbe, selector);
  await page.goto(`${server.origin}/`, { waitUntil: 'load' });
  const { target } = await pressableSince(page);
  const box = await page.$eval(selector, (el) => {
    const r = el.getBoundingClientRect();
    return [r.left, r.top, r.width, r.height];
  });
  await page.close();
  return { ...target, box };
}

test('the yardstick page: the menu\'s first button\'s text, face and place, and no program', async (t) => {
  const work = await mkdtemp(join(tmpdir(), 'zorgaly-yardstick-'));
  const browser = await launchBrowser();
  const game = await serveSite(siteFolder());
  t.after(async () => {
    await browser.close();
    await game.close();
    await rm(work, { recursive: true, force: true });
  });
  const { folders } = await yardstickPages(browser, game.origin, siteFolder(), work, VIEWPORT);
  const yardstick = await serveSite(folders.label);
  t.after(() => yardstick.close());

  const button = await firstControl(browser, game, '#desktop .window:not([hidden]) .button');
  const label = await firstControl(browser, yardstick, '#desktop .window .label');
  assert.equal(label.text, button.text, 'the label says what the menu\'s first button says');
  assert.equal(label.font, button.font, 'in the same face and size');
  assert.deepEqual(label.box, button.box, 'at the same place on the page');
  const program = yardstick.requests.filter((path) => /\.(m?js|wasm)$/.test(path));
  assert.deepEqual(program, [], 'the yardstick fetches no script and no WebAssembly');
  assert.ok(yardstick.requests.includes('/page.css') && yardstick.requests.includes('/fonts.css'),
            `the yardstick loads the site's own CSS (${yardstick.requests})`);
});
