// Debian's headless chromium (or $CHROMIUM), never a browser a package downloads, each run in
// a profile of its own that is thrown away after, so no test meets another's service worker
// or cache.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('no chromium on PATH: install Debian\'s chromium or set CHROMIUM');
  }
}

// The machine's network is closed: without these Chromium keeps calling home at every start.
const QUIET = [
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--disable-default-apps',
  '--disable-extensions',
];

// headless false and more args: a browser on the X display of the environment, for a screen
// reader to read (tests/web/orca_page.py).
export async function launchBrowser({ javaScript = true, headless = true, args: more = [] } = {}) {
  const profile = await mkdtemp(join(tmpdir(), 'zorgaly-chromium-'));
  const args = [...QUIET, ...more, `--user-data-dir=${profile}`];
  // Chromium refuses to start as root with its sandbox; only then is it turned off.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless,
    args,
    // Our own profile folder: puppeteer's default one would be shared between runs.
    userDataDir: profile,
    protocolTimeout: 30_000,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    await rm(profile, { recursive: true, force: true });
  };
  browser.javaScript = javaScript;
  return browser;
}

// A new tab whose console errors, uncaught exceptions and failed requests are kept, so that a
// test can say at its end that there were none.
export async function openPage(browser, { viewport = { width: 1280, height: 900 }, javaScript = true } = {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  if (!javaScript) await page.setJavaScriptEnabled(false);
  page.problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') page.problems.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => page.problems.push(`uncaught: ${error.message}`));
  page.on('response', (response) => {
    if (response.status() >= 400) page.problems.push(`HTTP ${response.status()}: ${response.url()}`);
  });
  page.on('requestfailed', (request) => {
    // An offline reload asks for things the service worker answers; those that fail are news.
    page.problems.push(`request failed: ${request.url()} ${request.failure()?.errorText ?? ''}`);
  });
  return page;
}
