// The game's own names and numbers, as zorgaly-tables prints them from the game's tables, so
// that no test restates a caption, a name or a number. $ZORGALY_TABLES is the command that
// prints them (a JSON list: the program and its arguments).
import { execFileSync } from 'node:child_process';

function tables() {
  const command = JSON.parse(process.env.ZORGALY_TABLES ?? 'null');
  if (!Array.isArray(command) || command.length === 0)
    throw new Error('ZORGALY_TABLES must name the command that prints the game\'s tables, as a JSON list');
  return JSON.parse(execFileSync(command[0], command.slice(1), { encoding: 'utf8' }));
}

export const facts = tables();

// What the reader hears for a control of a screen, by its designer name ("Form2", "Command3").
export function spoken(form, control) {
  const name = facts.spoken[form]?.controls[control];
  if (!name) throw new Error(`the tables give no spoken name for ${control} on ${form}`);
  return name;
}
export const windowName = (form) => facts.spoken[form].window;

// The site to serve: $ZORGALY_SITE, the folder the web build assembles.
export function siteFolder() {
  const site = process.env.ZORGALY_SITE;
  if (!site) throw new Error('ZORGALY_SITE must name the built site\'s folder (build-web/site)');
  return site;
}
