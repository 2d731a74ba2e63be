// The page played for Orca (tests/web/orca_page.py starts this inside its own X session and
// accessibility bus): the site served on a loopback port, Debian's chromium on the session's
// display with its accessibility tree given to the bus, the lab opened and a mutant made by
// mouse. It prints "mutant NAME" once the page shows it, then holds the browser open until its
// standard input closes, so that Orca can be heard reading it.
import { launchBrowser, openPage } from './lib/browser.mjs';
import { serveSite } from './lib/site_server.mjs';
import { facts, siteFolder } from './lib/game.mjs';
import * as play from './lib/play.mjs';

const say = (line) => process.stdout.write(`${line}\n`);
const server = await serveSite(siteFolder());
// Chromium builds its tree for the bus only when a reader asks for it, or when told to.
const browser = await launchBrowser({ headless: false, args: ['--force-renderer-accessibility', '--window-size=1024,768'] });
try {
  const page = await openPage(browser, { viewport: { width: 1000, height: 700 } });
  await page.goto(`${server.origin}/`, { waitUntil: 'load' });
  await play.screen(page, play.MENU);
  say('menu');
  await new Promise((resolve) => process.stdin.once('data', resolve));
  await (await play.button(page, play.MENU, facts.menu.lab_button)).click();
  await play.screen(page, play.LAB);
  say(`mutant ${await play.mouseMutation(page)}`);
  await new Promise((resolve) => process.stdin.once('end', resolve).resume());
} finally {
  await browser.close();
  await server.close();
}
