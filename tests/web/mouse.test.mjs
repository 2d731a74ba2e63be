// A game by mouse on a desktop-sized page: the menu and its about box, the lab from the empty
// barrel's box to a mutant, the battle from its help box to a stone that lands; axe-core on
// every screen and box on the way, and not one console error.
import test from 'node:test';
import assert from 'node:assert/strict';
import * as reader from './lib/reader.mjs';
import { visit } from './lib/session.mjs';
import { facts } from './lib/game.mjs';
import * as play from './lib/play.mjs';

const { MENU, LAB, BATTLE } = play;

// A box opened by a click, judged, and closed by a click on its button.
async function boxJudged(page, opener, where) {
  await opener.click();
  await play.box(page);
  await play.noSeriousViolations(page, where);
  await (await play.boxButton(page)).click();
  await play.boxClosed(page);
}

test('a game by mouse, every screen and box judged by axe', async (t) => {
  const { page } = await visit(t);

  await play.screen(page, MENU);
  await play.noSeriousViolations(page, 'the main menu');
  await boxJudged(page, await play.button(page, MENU, facts.menu.about_button), 'the about box');

  await (await play.button(page, MENU, facts.menu.lab_button)).click();
  await play.screen(page, LAB);
  await play.noSeriousViolations(page, 'the lab');
  // The empty barrel: the lab's own box, then the mutant of two animals.
  await boxJudged(page, await play.button(page, LAB, facts.lab.mutate_button), 'the empty barrel\'s box');
  const mutant = await play.mouseMutation(page);
  await reader.control(page, 'image', mutant);
  await play.noSeriousViolations(page, 'the lab with a mutant');

  await (await play.button(page, LAB, facts.lab.menu_button)).click();
  await play.screen(page, MENU);
  await (await play.button(page, MENU, facts.menu.battle_button)).click();
  await play.screen(page, BATTLE);
  await play.noSeriousViolations(page, 'the battle');
  await boxJudged(page, await play.button(page, BATTLE, facts.battle.help_button), 'the help box');

  await reader.mouseDrag(page, await play.stoneIcon(page), await play.emptyCatapult(page));
  await play.stoneIcon(page, facts.stone.count_start - 1);
  await (await play.button(page, BATTLE, facts.stone.fire_button)).click();
  const life = await play.stoneLands(page);
  await play.noSeriousViolations(page, `the battle after a landing (${life})`);

  assert.deepEqual(page.problems, [], 'no console error, failed request or uncaught exception');
});
