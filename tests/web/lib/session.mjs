// One visit to the site: its own loopback server, its own browser and profile, its own tab,
// all closed when the test ends.
import { serveSite } from './site_server.mjs';
import { launchBrowser, openPage } from './browser.mjs';
import { siteFolder } from './game.mjs';

export const DESKTOP = { width: 1280, height: 900, hasTouch: true };
export const PHONE = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// t: the node:test context whose end closes it all. beforeLoad: a function run in every
// document before the page's own scripts (evaluateOnNewDocument).
export async function visit(t, { faults = {}, viewport = DESKTOP, javaScript = true, beforeLoad, site = siteFolder() } = {}) {
  const server = await serveSite(site, faults);
  const browser = await launchBrowser();
  t.after(async () => {
    await browser.close();
    await server.close();
  });
  const page = await openPage(browser, { viewport, javaScript });
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  await page.goto(`${server.origin}/`, { waitUntil: 'load' });
  return { server, browser, page };
}
