// The game pauses while its tab is hidden: a stone fired just before the tab is hidden is still
// in the air however long the tab stays hidden, and lands once it is shown again. The tab's
// hiding is played by the page's own visibility (document.hidden and its event), so that the
// browser's slower timers in a background tab cannot pass for a pause.
import test from 'node:test';
import assert from 'node:assert/strict';
import * as reader from './lib/reader.mjs';
import { visit } from './lib/session.mjs';
import { facts, spoken } from './lib/game.mjs';
import * as play from './lib/play.mjs';

const { MENU, BATTLE } = play;

function playedVisibility() {
  let hidden = false;
  Object.defineProperty(Document.prototype, 'hidden', { get: () => hidden });
  Object.defineProperty(Document.prototype, 'visibilityState', { get: () => (hidden ? 'hidden' : 'visible') });
  window.hideTab = (hide) => {
    hidden = hide;
    document.dispatchEvent(new Event('visibilitychange'));
  };
}

test('a stone in the air waits while the tab is hidden, and lands once it is shown', async (t) => {
  const { page } = await visit(t, { beforeLoad: playedVisibility });
  await play.screen(page, MENU);
  await (await play.button(page, MENU, facts.menu.battle_button)).click();
  await play.screen(page, BATTLE);
  await reader.mouseDrag(page, await play.stoneIcon(page), await play.emptyCatapult(page));
  await play.stoneIcon(page, facts.stone.count_start - 1);
  await (await play.button(page, BATTLE, facts.stone.fire_button)).click();
  await page.evaluate(() => window.hideTab(true));

  // Far longer than a flight takes with the tab shown.
  await new Promise((r) => setTimeout(r, 3000));
  const catapult = spoken(BATTLE, facts.battle.empty_catapult);
  assert.equal(await reader.present(page, 'image', catapult), false, 'no landing while the tab is hidden');

  await page.evaluate(() => window.hideTab(false));
  await play.stoneLands(page);
  assert.deepEqual(page.problems, [], 'no console error, failed request or uncaught exception');
});
