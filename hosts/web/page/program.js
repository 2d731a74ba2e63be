// The program's entry points as the page calls them. No call reaches the program while a
// message box holds it (its stack waits in Asyncify until the box closes), after its end, or
// from inside one of its own calls: a focus the page gives for the program fires the page's
// focus events at once, and those must not come back in as the player's.

let module = null;
let depth = 0;
let held = false;
let ended = false;

export function connect(loaded) {
  module = loaded;
}

export function call(name, ...args) {
  if (!module || held || ended || depth > 0) return;
  depth++;
  try {
    module["_web_" + name](...args);
  } finally {
    depth--;
  }
}

// The names of the program's keys, in the order it numbers them.
export function keyNames() {
  return module.ccall("web_key_names", "string", [], []).split(", ");
}

// A message box opened: the program waits in it.
export function hold() {
  held = true;
}

// The box closed: the program goes on from inside the box, as from inside a call.
export function resume(wakeUp) {
  held = false;
  depth++;
  try {
    wakeUp();
  } finally {
    depth--;
  }
}

export function end() {
  ended = true;
}

export function waiting() {
  return held;
}
