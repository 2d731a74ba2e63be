// The start-up yardstick of the browser's benchmarks: the site's own page shell (its HTML head,
// fonts.css and page.css, the same faces) with no program at all, showing one label where the
// game shows its menu, in the face and size of the menu's first button. Beside it, to tell
// where the game's time goes, the same shell holding the menu's whole markup as the program
// leaves it, again with no program. And the probe that says, on any of them, when its first
// control can be pressed.
import { mkdir, readFile, symlink, writeFile } from 'node:fs/promises';
import { join } from 'node:path';

// Run in the page before its own scripts (evaluateOnNewDocument): watches the document for the
// first element the selector finds that is shown, has a box and is what a click at its middle
// would hit, and keeps the time of that moment on performance.now()'s scale (from the start of
// the navigation). Cheap until a candidate is there, so the page's own start is not slowed.
export function menuProbe(selector) {
  const probe = { ms: null, target: null };
  window.__zorgalyBenchProbe = probe;
  const check = () => {
    if (probe.ms !== null) return true;
    const el = document.querySelector(selector);
    if (!el || el.closest('[hidden]')) return false;
    const box = el.getBoundingClientRect();
    if (box.width <= 0 || box.height <= 0) return false;
    const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    if (!hit || !el.contains(hit)) return false;
    probe.ms = performance.now();
    probe.target = { text: el.textContent, font: getComputedStyle(el).font };
    observer.disconnect();
    return true;
  };
  const observer = new MutationObserver(check);
  const frame = () => { if (!check()) requestAnimationFrame(frame); };
  observer.observe(document, { childList: true, subtree: true, attributes: true });
  requestAnimationFrame(frame);
}

export async function pressableSince(page, timeout = 20_000) {
  await page.waitForFunction(() => window.__zorgalyBenchProbe?.ms != null, { timeout, polling: 50 });
  return page.evaluate(() => window.__zorgalyBenchProbe);
}

// Writes the two pages into folder/label/ and folder/menu/: the game's index.html with every
// script taken out and, in place of the program's forms, one label or the menu's markup; beside
// links to the site's own CSS, faces and icons. The label copies the game's menu as one load of
// it in this browser shows it: its window's place and client size, and its first button's text,
// place and font. Returns the label and the two folders.
export async function yardstickPages(browser, origin, site, folder, viewport) {
  const context = await browser.createBrowserContext();
  let menu;
  try {
    const page = await context.newPage();
    await page.setViewport(viewport);
    await page.goto(`${origin}/`, { waitUntil: 'load' });
    await page.waitForSelector('#desktop .window:not([hidden]) .button', { timeout: 20_000 });
    menu = await page.evaluate(() => {
      const window = document.querySelector('#desktop .window:not([hidden])');
      const client = window.querySelector('.client');
      const button = client.querySelector('.button');
      const style = getComputedStyle(button);
      return {
        markup: document.getElementById('desktop').outerHTML,
        // The label's window has no title bar: its client area starts where the game's does.
        window: { left: window.style.left, top: `${window.offsetTop + client.offsetTop}px`,
                  label: window.getAttribute('aria-label') },
        client: { width: client.style.width, height: client.style.height, background: client.style.background },
        label: { text: button.textContent, left: button.style.left, top: button.style.top, width: button.style.width,
                 height: button.style.height, font: style.font },
      };
    });
  } finally {
    await context.close();
  }
  const attr = (text) => text.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');
  const { window, client, label } = menu;
  const shown =
    `<main id="desktop" aria-label="Зоргалы"><section class="window" aria-label="${attr(window.label)}" ` +
    `style="left: ${window.left}; top: ${window.top}"><div class="client" style="width: ${client.width}; ` +
    `height: ${client.height}; background: ${client.background}"><div class="label" style="left: ${label.left}; ` +
    `top: ${label.top}; width: ${label.width}; height: ${label.height}; font: ${attr(label.font)}">` +
    `<span class="caption">${attr(label.text)}</span></div></div></section></main>`;
  const shell = (await readFile(join(site, 'index.html'), 'utf8')).replace(/<script[\s\S]*?<\/script>\s*/g, '');
  const desktop = /<main id="desktop"[^>]*><\/main>/;
  if (!desktop.test(shell)) throw new Error('the site\'s index.html has no empty <main id="desktop"> to fill');
  const folders = { label: join(folder, 'label'), menu: join(folder, 'menu') };
  for (const [name, body] of [['label', shown], ['menu', menu.markup]]) {
    await mkdir(folders[name]);
    await writeFile(join(folders[name], 'index.html'), shell.replace(desktop, body));
    for (const shared of ['fonts.css', 'page.css', 'fonts', 'icons', 'zorgaly.webmanifest'])
      await symlink(join(site, shared), join(folders[name], shared));
  }
  return { label, folders };
}
