// Bad input and broken serving: with JavaScript off the page says in Russian what it needs;
// with no WebAssembly, the program file missing or served as the wrong type it says in Russian
// that the game cannot start (never a blank page); and while a message box is open, clicks,
// taps, drags and keys reach nothing behind it.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile, readdir } from 'node:fs/promises';
import { join } from 'node:path';
import * as reader from './lib/reader.mjs';
import { visit } from './lib/session.mjs';
import { facts, siteFolder, spoken } from './lib/game.mjs';
import * as play from './lib/play.mjs';

const { MENU, BATTLE } = play;
const CYRILLIC_WORDS = /[А-Яа-яЁё]+[^А-Яа-яЁё]+[А-Яа-яЁё]+[^А-Яа-яЁё]+[А-Яа-яЁё]+/;

// The program file, as the browser asks for it ("/zorgaly.wasm").
async function programFile() {
  const files = await readdir(siteFolder(), { recursive: true });
  const wasm = files.filter((f) => f.endsWith('.wasm'));
  assert.equal(wasm.length, 1, `the site holds one program file (${wasm})`);
  return `/${wasm[0]}`;
}

// The page's message that the game cannot start: said to the reader as an alert, in Russian.
async function russianAlert(page) {
  const until = Date.now() + 10_000;
  for (;;) {
    const alerts = (await reader.nodes(page)).filter((n) => n.role === 'alert');
    const texts = [];
    const walk = (n) => {
      if (n.name) texts.push(n.name);
      for (const c of n.children ?? []) walk(c);
    };
    alerts.forEach(walk);
    const said = texts.join(' ');
    if (CYRILLIC_WORDS.test(said)) return said;
    if (Date.now() > until) throw new Error(`no Russian alert within 10 s\n${await reader.tree(page)}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// Each in a browser and on a server of its own: side by side.
describe('broken', { concurrency: true }, () => {
  test('JavaScript off: the Russian noscript line', async (t) => {
    const index = await readFile(join(siteFolder(), 'index.html'), 'utf8');
    const line = /<noscript>([\s\S]*?)<\/noscript>/.exec(index)?.[1].replace(/<[^>]*>/g, ' ').replace(/\s+/g, ' ').trim();
    assert.match(line ?? '', CYRILLIC_WORDS, 'the page has a noscript line in Russian');
    const { page } = await visit(t, { javaScript: false });
    const read = (await reader.nodes(page)).map((n) => n.name ?? '').join(' ').replace(/\s+/g, ' ');
    assert.ok(read.includes(line), `the reader reads "${line}" (read: ${read})`);
  });

  const broken = [
    { what: 'no WebAssembly in the browser', beforeLoad: () => delete globalThis.WebAssembly },
    { what: 'the program file missing', faults: async () => ({ missing: [await programFile()] }) },
    { what: 'the program file served as text', faults: async () => ({ types: { '.wasm': 'text/plain; charset=utf-8' } }) },
  ];
  for (const { what, beforeLoad, faults } of broken) {
    test(`${what}: a clear Russian message, no menu`, async (t) => {
      const { page } = await visit(t, { beforeLoad, faults: faults ? await faults() : {} });
      const said = await russianAlert(page);
      assert.equal(await reader.present(page, 'button', spoken(MENU, facts.menu.lab_button)), false, `no menu under "${said}"`);
      t.diagnostic(`said: ${said}`);
    });
  }

  test('while a box is open, clicks, taps, drags and keys reach nothing behind it', async (t) => {
    const { page } = await visit(t);
    await play.screen(page, MENU);
    await (await play.button(page, MENU, facts.menu.battle_button)).click();
    await play.screen(page, BATTLE);
    // Where the controls stand before the box hides them from the reader.
    const menuSpot = await reader.middle(await play.button(page, BATTLE, facts.battle.menu_button));
    const exitSpot = await reader.middle(await play.button(page, BATTLE, facts.battle.exit_button));
    const stoneSpot = await reader.middle(await play.stoneIcon(page));
    const catapultSpot = await reader.middle(await play.emptyCatapult(page));
    const help = spoken(BATTLE, facts.battle.help_button);

    await (await play.button(page, BATTLE, facts.battle.help_button)).click();
    await play.box(page);
    await page.mouse.click(menuSpot.x, menuSpot.y);
    const finger = await reader.Finger.on(page);
    await finger.tapAt(exitSpot);
    await page.mouse.move(stoneSpot.x, stoneSpot.y);
    await page.mouse.down();
    await page.mouse.move(catapultSpot.x, catapultSpot.y, { steps: 6 });
    await page.mouse.up();
    for (const key of ['Tab', 'Tab', 'ArrowRight', 'Tab']) await page.keyboard.press(key);
    assert.ok(await reader.messageBox(page), 'the box is still open');
    await page.keyboard.press('Enter');
    await play.boxClosed(page);

    await play.screen(page, BATTLE);
    await play.stoneIcon(page, facts.stone.count_start);
    await play.emptyCatapult(page);
    assert.equal(await reader.focused(page), `button: ${help}`, 'the focus is where it was before the box');
    assert.equal(await reader.present(page, 'button', play.PLAY_AGAIN), false, 'the game did not end');
    assert.deepEqual(page.problems, [], 'no console error, failed request or uncaught exception');
  });
});
