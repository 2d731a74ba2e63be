// A game by keys alone, as a player who sees nothing plays it: Tab to what the reader names,
// Space and Enter to press, pick up and drop, Escape to put back or close; a Space held on
// "Об игре" opens its box and leaves it open, and Shift+Enter held presses nothing. The lab to
// a mutant, the battle to a stone's landing and on to the robot's last hit, the closing box,
// the page's end and "Играть снова" back to the menu; axe-core on that box and that end.
import test from 'node:test';
import assert from 'node:assert/strict';
import * as reader from './lib/reader.mjs';
import { visit } from './lib/session.mjs';
import { facts, spoken } from './lib/game.mjs';
import * as play from './lib/play.mjs';

const { MENU, LAB, BATTLE } = play;
const keys = (page, ...names) => names.reduce((done, name) => done.then(() => page.keyboard.press(name)), Promise.resolve());

test('a game by keys alone, to the battle\'s end and a new start', async (t) => {
  const { page } = await visit(t);

  await play.screen(page, MENU);
  await play.tabTo(page, 'button', spoken(MENU, facts.menu.about_button));
  // Space held on the button: its repeats come into the box that its press opened, and its
  // release there presses nothing.
  await page.keyboard.down('Space');
  await play.box(page);
  for (let i = 0; i < 4; i++) await page.keyboard.down('Space');
  await page.keyboard.up('Space');
  await new Promise((r) => setTimeout(r, 200));
  assert.ok(await reader.messageBox(page), 'a held Space\'s release leaves the box it opened open');
  await keys(page, 'Escape');
  await play.boxClosed(page);
  await play.tabTo(page, 'button', spoken(MENU, facts.menu.lab_button), { back: true });
  await keys(page, 'Enter');

  await play.screen(page, LAB);
  // The first animal goes in; the second is picked up and put back with Escape.
  const [first, second] = [1, 2];
  await play.tabTo(page, 'button', play.animalName(first));
  await keys(page, 'Space', 'Space');
  await reader.gone(page, 'button', play.animalName(first));
  await play.tabTo(page, 'button', play.animalName(second));
  await keys(page, 'Space', 'Escape');
  await reader.control(page, 'button', play.animalName(second));
  await play.tabTo(page, 'button', spoken(LAB, facts.lab.mutate_button));
  await keys(page, 'Space');
  await play.waitToRead(page, play.mutantOf([first]));
  await play.tabTo(page, 'button', spoken(LAB, facts.lab.menu_button));
  await keys(page, 'Enter');

  await play.screen(page, MENU);
  await play.tabTo(page, 'button', spoken(MENU, facts.menu.battle_button));
  await keys(page, 'Enter');
  await play.screen(page, BATTLE);
  assert.equal(await reader.focused(page), `button: ${spoken(BATTLE, facts.battle.help_button)}`, 'the battle opens on its help button');
  await keys(page, 'Enter');
  await play.box(page);
  await keys(page, 'Enter');
  await play.boxClosed(page);

  await play.tabTo(page, 'button', play.withNumber(BATTLE, facts.stone.icon, facts.stone.count_start));
  await keys(page, 'Space', 'Space');
  await play.stoneIcon(page, facts.stone.count_start - 1);
  await play.tabTo(page, 'button', spoken(BATTLE, facts.stone.fire_button));
  await keys(page, 'Space');
  await play.stoneLands(page);

  // The robot's turns until its tenth hit ends the battle: each bullet seen to fly and land.
  await play.tabTo(page, 'button', spoken(BATTLE, facts.battle.enemy_turn_button));
  const bullet = spoken(BATTLE, facts.enemy_miss.picture);
  // Shift+Enter, held, is none of the game's keys: the browser presses nothing with it either.
  await page.keyboard.down('Shift');
  for (let i = 0; i < 4; i++) await page.keyboard.down('Enter');
  await page.keyboard.up('Enter');
  await page.keyboard.up('Shift');
  let flew = false;
  for (const until = Date.now() + 400; Date.now() < until && !flew;) flew = await play.reads(page, bullet);
  assert.equal(flew, false, 'Shift+Enter starts no robot\'s turn');
  let turns = 0;
  while (!(await reader.messageBox(page))) {
    assert.ok(++turns <= 60, 'the robot ends the battle within 60 turns');
    await keys(page, 'Enter');
    await reader.eventually(async () => (await play.reads(page, bullet)) || (await reader.messageBox(page)), 'the bullet flies', 3000);
    await reader.eventually(async () => !(await play.reads(page, bullet)) || (await reader.messageBox(page)), 'the bullet lands', 3000);
  }
  await play.box(page);
  await play.noSeriousViolations(page, 'the defeat box');
  await keys(page, 'Enter');
  await play.boxClosed(page);

  // The program has ended: the page says so and offers a new game.
  await reader.control(page, 'button', play.PLAY_AGAIN);
  await play.noSeriousViolations(page, 'the page after the end');
  assert.equal(await reader.focused(page), `button: ${play.PLAY_AGAIN}`, 'the new game\'s button has the focus');
  await keys(page, 'Enter');
  await play.screen(page, MENU);
  await play.button(page, MENU, facts.menu.lab_button);

  assert.deepEqual(page.problems, [], 'no console error, failed request or uncaught exception');
});
