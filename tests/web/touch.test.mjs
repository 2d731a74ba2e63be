// A game by touch on a phone (390 x 844 CSS pixels at 2x), through CDP's touch events: each
// screen scaled to fit the viewport whole, never cut and never scrolled; a tap is one press
// (the about box opens once); a swipe beside the window leaves the page where it is; a finger
// drags an animal into the barrel and a stone onto the catapult.
import test from 'node:test';
import assert from 'node:assert/strict';
import * as reader from './lib/reader.mjs';
import { PHONE, visit } from './lib/session.mjs';
import { facts, spoken, windowName } from './lib/game.mjs';
import * as play from './lib/play.mjs';

const { MENU, LAB, BATTLE } = play;

async function fitsThePhone(page, form) {
  await play.screen(page, form);
  const box = await (await page.$(`aria/${windowName(form)}`)).boundingBox();
  const where = `${windowName(form)} at ${JSON.stringify(box)}`;
  assert.ok(box.x >= -0.5 && box.y >= -0.5, `${where}: not cut at the top or left`);
  assert.ok(box.x + box.width <= PHONE.width + 0.5 && box.y + box.height <= PHONE.height + 0.5, `${where}: not cut at the right or bottom`);
  assert.ok(box.width >= PHONE.width - 1 || box.height >= PHONE.height - 1, `${where}: as large as the phone allows`);
  const scroll = await page.evaluate(() => [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight]);
  assert.ok(scroll[0] <= PHONE.width && scroll[1] <= PHONE.height, `${where}: nothing to scroll (${scroll})`);
}

test('a game by touch on a phone', async (t) => {
  const { page, server } = await visit(t, { viewport: PHONE });
  const finger = await reader.Finger.on(page);

  await fitsThePhone(page, MENU);
  // A finger swiped sideways above the window, on the page around it, takes the browser back
  // no page (the page came after a blank one).
  const above = (await (await page.$(`aria/${windowName(MENU)}`)).boundingBox()).y / 2;
  await finger.touch('touchStart', [{ x: 20, y: above }]);
  for (let x = 55; x <= PHONE.width - 20; x += 35) {
    await finger.touch('touchMove', [{ x, y: above }]);
    await new Promise((r) => setTimeout(r, 16));
  }
  await finger.touch('touchEnd', []);
  await new Promise((r) => setTimeout(r, 1000));
  assert.equal(page.url(), `${server.origin}/`, 'a sideways swipe beside the window leaves the game\'s page');
  await finger.tap(await play.button(page, MENU, facts.menu.about_button));
  await play.box(page);
  await finger.tap(await play.boxButton(page));
  await play.boxClosed(page);
  // A tap that reached the button twice would open a second box now.
  await new Promise((r) => setTimeout(r, 300));
  assert.equal(await reader.messageBox(page), null, 'one tap, one about box');

  await finger.tap(await play.button(page, MENU, facts.menu.lab_button));
  await fitsThePhone(page, LAB);
  const animal = 3;
  await finger.drag(await reader.control(page, 'button', play.animalName(animal)), await reader.control(page, 'image', spoken(LAB, facts.lab.container)));
  await reader.gone(page, 'button', play.animalName(animal));
  await finger.tap(await play.button(page, LAB, facts.lab.mutate_button));
  await play.waitToRead(page, play.mutantOf([animal]));
  await finger.tap(await play.button(page, LAB, facts.lab.menu_button));

  await play.screen(page, MENU);
  await finger.tap(await play.button(page, MENU, facts.menu.battle_button));
  await fitsThePhone(page, BATTLE);
  await finger.drag(await play.stoneIcon(page), await play.emptyCatapult(page));
  await play.stoneIcon(page, facts.stone.count_start - 1);
  await finger.tap(await play.button(page, BATTLE, facts.stone.fire_button));
  await play.stoneLands(page);

  assert.deepEqual(page.problems, [], 'no console error, failed request or uncaught exception');
});
