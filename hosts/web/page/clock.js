// The page's clock under the program's timers: one setTimeout, armed for the next tick that is
// due, never a poll. It stands still while the page is hidden: a stone's flight or a robot's
// turn nobody can see waits, and goes on from where it was when the page is shown again.

import { call } from "./program.js";

let hiddenSince = null;  // on performance.now()'s scale
let hiddenFor = 0;
let due = null;          // on the clock's own scale
let timer = null;

export function now() {
  return (hiddenSince ?? performance.now()) - hiddenFor;
}

function wake() {
  timer = null;
  due = null;
  call("tick");
}

function start() {
  clearTimeout(timer);
  timer = null;
  // Rounded up: waking a fraction of a millisecond early would find nothing due yet.
  if (due !== null && hiddenSince === null) timer = setTimeout(wake, Math.max(0, Math.ceil(due - now())));
}

// A negative delay leaves the clock asleep.
export function arm(delay) {
  due = delay < 0 ? null : now() + delay;
  start();
}

document.addEventListener("visibilitychange", () => {
  if (document.hidden) {
    if (hiddenSince === null) hiddenSince = performance.now();
  } else if (hiddenSince !== null) {
    hiddenFor += performance.now() - hiddenSince;
    hiddenSince = null;
  }
  start();
});
if (document.hidden) hiddenSince = performance.now();
