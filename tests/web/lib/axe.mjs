// axe-core's judgement of what the page shows now. The designed colours stay as they are, so
// their contrast is the one rule not asked.
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';

const axeSource = readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// The serious and critical violations, as "rule: what, at which elements" lines; [] for none.
export async function seriousViolations(page) {
  // Through the protocol's evaluate, which no content security policy of the page stops.
  await page.evaluate(await axeSource);
  const results = await page.evaluate(() =>
    globalThis.axe.run(document, { rules: { 'color-contrast': { enabled: false } }, resultTypes: ['violations'] }),
  );
  return results.violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => `${v.impact} ${v.id}: ${v.help} at ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}
