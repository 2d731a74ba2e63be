// The program's message boxes: a modal <dialog> with the box's caption and text and an OK
// that has the focus. Enter and Escape close it as OK does. While it is open nothing behind it
// takes a click, a tap or a key, and the program's stack waits in it (program.js).

import { flush } from "./news.js";
import { hold, resume } from "./program.js";

const dialog = document.getElementById("box");
const caption = document.getElementById("box-caption");
const text = document.getElementById("box-text");
const ok = document.getElementById("box-ok");
let closing = null;
// The keys pressed inside the box: the release of a key pressed before it opened (Space on the
// button that opened it) must not press OK, even when the key was held and its repeats came
// into the box.
const pressedHere = new Set();

function close() {
  if (!closing) return;
  const wakeUp = closing;
  closing = null;
  dialog.close();
  resume(wakeUp);
}

ok.addEventListener("click", close);
dialog.addEventListener("cancel", (event) => {
  event.preventDefault();
  close();
});
dialog.addEventListener("keydown", (event) => {
  // Nothing of the box's keys reaches the game behind it.
  event.stopPropagation();
  if (!event.repeat) pressedHere.add(event.code);
  if (event.key === "Enter" || event.key === "Escape") {
    event.preventDefault();
    if (!event.repeat) close();
  }
  // OK is all there is to go to.
  if (event.key === "Tab") {
    event.preventDefault();
    ok.focus();
  }
});

dialog.addEventListener("keyup", (event) => {
  event.stopPropagation();
  if (!pressedHere.delete(event.code)) event.preventDefault();
});

// wakeUp lets the program go on; it is called once the box has closed.
export function showMessage(boxCaption, boxText, wakeUp) {
  // The news that led to the box is said before the box is read.
  flush();
  hold();
  closing = wakeUp;
  pressedHere.clear();
  caption.textContent = boxCaption;
  text.textContent = boxText;
  dialog.showModal();
  ok.focus();
}

// The program ended with the box open: it is answered.
export function dismiss() {
  if (dialog.open) dialog.close();
  closing = null;
}
