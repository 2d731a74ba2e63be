// The page as a screen reader meets it: controls found by their role and accessible name in
// the browser's accessibility tree (CDP Accessibility.queryAXTree, behind puppeteer's aria
// selectors), never by the page's markup; and the few ways a player's hand reaches them.

// "aria/NAME[role="ROLE"]": the name whole, as the reader says it.
function selector(role, name) {
  if (/[[\]"]/.test(name)) throw new Error(`a name the aria selector cannot hold: ${name}`);
  return `aria/${name}[role="${role}"]`;
}

// Waits until condition() holds, polling; fails saying what did not come.
export async function eventually(condition, what, timeout = 5000) {
  const until = Date.now() + timeout;
  while (!(await condition())) {
    if (Date.now() > until) throw new Error(`${what}: not within ${timeout} ms`);
    await new Promise((r) => setTimeout(r, 20));
  }
}

// The one control of that role and name shown now, waited for (the page may still be busy).
export async function control(page, role, name, { timeout = 10_000 } = {}) {
  try {
    return await page.waitForSelector(selector(role, name), { timeout });
  } catch (error) {
    throw new Error(`no ${role} named "${name}" within ${timeout} ms: ${error.message}\n${await tree(page)}`);
  }
}

// Whether a control of that role and name is in the tree now.
export async function present(page, role, name) {
  return (await page.$$(selector(role, name))).length > 0;
}

// Waits until no control of that role and name is left.
export async function gone(page, role, name, { timeout = 5000 } = {}) {
  await eventually(async () => !(await present(page, role, name)), `the ${role} "${name}" gone`, timeout);
}

// The interesting part of the tree, flattened: [{role, name, focused, ...}].
export async function nodes(page) {
  const out = [];
  const walk = (node) => {
    if (!node) return;
    out.push(node);
    for (const child of node.children ?? []) walk(child);
  };
  walk(await page.accessibility.snapshot({ interestingOnly: true }));
  return out;
}

// What a reader says has the focus: "role: name".
export async function focused(page) {
  const node = (await nodes(page)).find((n) => n.focused);
  return node ? `${node.role}: ${node.name}` : null;
}

// The tree as text, for a failure's message.
export async function tree(page) {
  return (await nodes(page)).map((n) => `  ${n.role}: ${n.name ?? ''}`).join('\n');
}

// The open message box: its name (the caption) and its text, or null.
export async function messageBox(page) {
  const box = (await nodes(page)).find((n) => n.role === 'dialog' || n.role === 'alertdialog');
  if (!box) return null;
  const texts = [];
  const walk = (node) => {
    if (node.role === 'StaticText' || node.role === 'paragraph') texts.push(node.name);
    for (const child of node.children ?? []) walk(child);
  };
  walk(box);
  return { caption: box.name, text: texts.filter(Boolean).join(' '), description: box.description ?? '' };
}

export async function waitForBox(page, { timeout = 10_000 } = {}) {
  const until = Date.now() + timeout;
  for (;;) {
    const box = await messageBox(page);
    if (box) return box;
    if (Date.now() > until) throw new Error(`no message box within ${timeout} ms\n${await tree(page)}`);
    await new Promise((r) => setTimeout(r, 25));
  }
}

// The middle of a control on the page, in CSS pixels.
export async function middle(handle) {
  const box = await handle.boundingBox();
  if (!box) throw new Error('the control has no box on the page');
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// A mouse drag from one control to another, in steps, as a hand moves it.
export async function mouseDrag(page, from, to) {
  const a = await middle(from);
  const b = await middle(to);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  for (let i = 1; i <= 8; i++) await page.mouse.move(a.x + ((b.x - a.x) * i) / 8, a.y + ((b.y - a.y) * i) / 8);
  await page.mouse.up();
}

// A finger on the screen through CDP's touch events (Input.dispatchTouchEvent): a tap is one
// touch down and up; a drag moves the finger in steps between them.
export class Finger {
  constructor(cdp) {
    this.cdp = cdp;
  }
  static async on(page) {
    return new Finger(await page.createCDPSession());
  }
  touch(type, points) {
    return this.cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }
  async tapAt(point) {
    await this.touch('touchStart', [point]);
    await this.touch('touchEnd', []);
  }
  async tap(handle) {
    await this.tapAt(await middle(handle));
  }
  async drag(from, to) {
    const a = await middle(from);
    const b = await middle(to);
    await this.touch('touchStart', [a]);
    for (let i = 1; i <= 8; i++) await this.touch('touchMove', [{ x: a.x + ((b.x - a.x) * i) / 8, y: a.y + ((b.y - a.y) * i) / 8 }]);
    await this.touch('touchEnd', []);
  }
}
