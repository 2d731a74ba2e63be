// The game's screens and steps as a player meets them, in the game's own names (zorgaly-tables),
// found in the accessibility tree. A test says what it plays; these say how it is found.
import assert from 'node:assert/strict';
import * as reader from './reader.mjs';
import { seriousViolations } from './axe.mjs';
import { facts, spoken, windowName } from './game.mjs';

export const MENU = facts.menu.form;
export const LAB = facts.lab.form;
export const BATTLE = facts.battle.form;
// The page's own button once the program has ended: a page cannot close its tab.
export const PLAY_AGAIN = 'Играть снова';

// The button a screen's control is read as.
export const button = (page, form, control, options) => reader.control(page, 'button', spoken(form, control), options);

// Waits for a screen to be the one shown: its window's name, and its first button.
export async function screen(page, form) {
  await page.waitForSelector(`aria/${windowName(form)}`, { timeout: 10_000 }).catch(async (error) => {
    throw new Error(`the screen "${windowName(form)}" did not show: ${error.message}\n${await reader.tree(page)}`);
  });
}

export async function noSeriousViolations(page, where) {
  assert.deepEqual(await seriousViolations(page), [], `axe on ${where}`);
}

// The message box open now, with its caption checked; its one button's name comes from the box.
export async function box(page) {
  const open = await reader.waitForBox(page);
  assert.equal(open.caption, facts.message_caption, 'a message box is captioned with the game\'s title');
  return open;
}
export async function boxButton(page) {
  const dialog = (await reader.nodes(page)).find((n) => n.role === 'dialog' || n.role === 'alertdialog');
  const buttons = [];
  const walk = (n) => {
    if (n.role === 'button') buttons.push(n.name);
    for (const c of n.children ?? []) walk(c);
  };
  walk(dialog);
  assert.equal(buttons.length, 1, `a message box has one button (${buttons})`);
  return reader.control(page, 'button', buttons[0]);
}
export async function boxClosed(page) {
  await reader.eventually(async () => !(await reader.messageBox(page)), 'the message box closes');
}

// A control's spoken name with the number in it changed: "Очки хода: 10" read after the
// points became 20.
export function withNumber(form, control, number) {
  return spoken(form, control).replace(/-?\d+/, String(number));
}
// Whether the reader meets this text (a label's, a counter's) anywhere on the page now.
export async function reads(page, text) {
  return (await reader.nodes(page)).some((n) => n.name === text);
}
export async function waitToRead(page, text, { timeout = 5000 } = {}) {
  await reader.eventually(() => reads(page, text), `"${text}" read`, timeout).catch(async (error) => {
    throw new Error(`${error.message}\n${await reader.tree(page)}`);
  });
}

// The lab's first mutation of two animals or more: the animals' spoken names and the mutant.
export function twoAnimalMutation() {
  const mutation = facts.lab.mutations.find((m) => m.animals.length >= 2);
  return {
    animals: mutation.animals.map((n) => spoken(LAB, facts.lab.animals[n - 1])),
    mutant: mutation.name,
  };
}

// The lab's first mutation of two animals made by mouse: both dragged into the barrel, then
// "Мутировать"; waits until the mutant's name is read, and returns it.
export async function mouseMutation(page) {
  const { animals, mutant } = twoAnimalMutation();
  const barrel = () => reader.control(page, 'image', spoken(LAB, facts.lab.container));
  for (const animal of animals) {
    await reader.mouseDrag(page, await reader.control(page, 'button', animal), await barrel());
    await reader.gone(page, 'button', animal);
  }
  await (await button(page, LAB, facts.lab.mutate_button)).click();
  await waitToRead(page, mutant);
  return mutant;
}

export const emptyCatapult = (page) => reader.control(page, 'image', spoken(BATTLE, facts.battle.empty_catapult));
export const stoneIcon = (page, count = facts.stone.count_start) =>
  reader.control(page, 'button', withNumber(BATTLE, facts.stone.icon, count));

// After a stone was fired: waits for its landing (the empty catapult back) and says whether the
// enemy's life is as a hit or a miss leaves it.
export async function stoneLands(page) {
  await emptyCatapult(page);
  const start = facts.battle.enemy_life_start;
  const after = [start, start - facts.stone.damage].map((life) => withNumber(BATTLE, facts.battle.enemy_life, life));
  const read = [];
  for (const life of after) if (await reads(page, life)) read.push(life);
  assert.equal(read.length, 1, `the enemy's life reads as a hit or a miss leaves it (${after.join(' or ')})`);
  return read[0];
}

// The mutation of exactly these animals (numbers 1 to 5): its mutant's name.
export function mutantOf(numbers) {
  const wanted = [...numbers].sort().join(',');
  return facts.lab.mutations.find((m) => [...m.animals].sort().join(',') === wanted).name;
}
export const animalName = (number) => spoken(LAB, facts.lab.animals[number - 1]);

// Tab (or Shift+Tab) until the reader says this control has the focus.
export async function tabTo(page, role, name, { back = false, most = 40 } = {}) {
  const wanted = `${role}: ${name}`;
  const seen = [];
  for (let i = 0; i <= most; i++) {
    const now = await reader.focused(page);
    if (now === wanted) return;
    seen.push(now);
    if (back) await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    if (back) await page.keyboard.up('Shift');
  }
  throw new Error(`Tab never reached ${wanted}: ${[...new Set(seen)].join(' | ')}`);
}
