// The player's input, turned into the program's own calls: Pointer Events (mouse, touch and
// pen alike) on the program's one path of press, moves and release, and the keys of the
// program's key table. The page decides nothing: which control takes a press, whether a drag
// starts and where a key moves the focus are the program's.

import { call, keyNames, waiting } from "./program.js";
import { clientPlace, formOf, mirroringFocus, shownForms, showFocus } from "./forms.js";

// The keys the program knows, by the names of its key table; Shift counts only with Tab, and
// keys held with Ctrl, Alt or the logo key are the browser's.
const kKeys = [
  { key: "Tab", shift: false, name: "Tab" },
  { key: "Tab", shift: true, name: "Shift+Tab" },
  { key: "ArrowLeft", shift: false, name: "Left" },
  { key: "ArrowRight", shift: false, name: "Right" },
  { key: "ArrowUp", shift: false, name: "Up" },
  { key: "ArrowDown", shift: false, name: "Down" },
  { key: " ", shift: false, name: "Space" },
  { key: "Enter", shift: false, name: "Enter" },
  { key: "Escape", shift: false, name: "Escape" },
];
// Holding a key that presses, picks up or drops does it once; holding one that moves the focus
// moves it on, as everywhere on the desktop.
const kOnce = new Set(["Space", "Enter", "Escape"]);

function keyOf(event) {
  if (event.ctrlKey || event.altKey || event.metaKey) return null;
  return kKeys.find((k) => k.key === event.key && k.shift === event.shiftKey) ?? null;
}

// The form the player is on: the one holding the page's focus, or else the one shown.
function currentForm() {
  return formOf(document.activeElement) ?? shownForms().at(-1) ?? null;
}

let pointer = null;  // the pointer that pressed, while it is down: { id, form }

function onPointerDown(form, event) {
  if (pointer || !event.isPrimary || event.button !== 0 || waiting()) return;
  pointer = { id: event.pointerId, form };
  form.client.setPointerCapture(event.pointerId);
  call("press", form.id, ...clientPlace(form, event.clientX, event.clientY));
}

function onPointerMove(form, event) {
  if (pointer?.id === event.pointerId) call("move", form.id, ...clientPlace(form, event.clientX, event.clientY));
  else if (!pointer && event.pointerType === "mouse" && event.buttons === 0)
    call("hover", form.id, ...clientPlace(form, event.clientX, event.clientY));
}

function onPointerUp(form, event) {
  if (pointer?.id !== event.pointerId) return;
  pointer = null;
  call("release", form.id, ...clientPlace(form, event.clientX, event.clientY));
  // A press on a button gave it the program's focus; the page's follows (unless a box the
  // release opened holds it).
  if (!waiting()) showFocus(form);
}

// The pointer was taken away (the browser began a gesture of its own, the window lost it): its
// release will never come.
function onPointerLost(form, event) {
  if (pointer?.id !== event.pointerId) return;
  pointer = null;
  call("pointer_lost", form.id);
}

export function watchForm(form) {
  const client = form.client;
  client.addEventListener("pointerdown", (event) => onPointerDown(form, event));
  client.addEventListener("pointermove", (event) => onPointerMove(form, event));
  client.addEventListener("pointerup", (event) => onPointerUp(form, event));
  client.addEventListener("pointercancel", (event) => onPointerLost(form, event));
  client.addEventListener("lostpointercapture", (event) => onPointerLost(form, event));
  // The press is the program's: no focus, no text selection, no long-press menu of the browser's.
  client.addEventListener("mousedown", (event) => event.preventDefault());
  client.addEventListener("contextmenu", (event) => event.preventDefault());
  client.addEventListener("click", (event) => {
    // A pointer's click was its press and release already; a click with no pointer is a screen
    // reader pressing the button.
    const control = event.target.closest("[data-control]");
    if (event.detail === 0 && control) call("click", form.id, Number(control.dataset.control));
  });
  client.addEventListener("focusin", (event) => {
    const control = event.target.closest("[data-control]");
    if (mirroringFocus() || pointer || !control) return;
    // Something else than the program moved the page's focus (a screen reader's cursor): the
    // program is asked to follow, and tells the page where its focus is.
    call("focus", form.id, Number(control.dataset.control));
  });
  form.closeBox?.addEventListener("click", () => call("close", form.id));
}

let codes = null;

// Space or Enter with a modifier is no key of the program's, yet on a focused control the
// browser would press it by itself (Shift+Enter held, once for every repeat): nothing presses a
// control but the program's keys.
function pressedByTheBrowser(event) {
  return (event.key === " " || event.key === "Enter") && formOf(event.target) !== null;
}

function onKeyDown(event) {
  const key = keyOf(event);
  if (!key && pressedByTheBrowser(event)) event.preventDefault();
  const form = key && codes.has(key.name) && currentForm();
  if (!form || waiting()) return;
  event.preventDefault();
  if (event.repeat && kOnce.has(key.name)) return;
  call("key", form.id, codes.get(key.name));
}

// A button is pressed on Space's release too: the program has had the key already.
function onKeyUp(event) {
  const key = keyOf(event);
  if ((key && currentForm() && !waiting()) || (!key && pressedByTheBrowser(event))) event.preventDefault();
}

// Every key of the program's table must have its key here, and every key here must be one of
// the program's: where the two part, the page says so.
export function watchKeys() {
  const names = keyNames();
  codes = new Map(names.map((name, place) => [name, place]));
  for (const name of names)
    if (!kKeys.some((k) => k.name === name)) console.error(`the page sends no key for the program's ${name}`);
  for (const { name } of kKeys) if (!codes.has(name)) console.error(`the program knows no key named ${name}`);
  document.addEventListener("keydown", onKeyDown);
  document.addEventListener("keyup", onKeyUp);
}
