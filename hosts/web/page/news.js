// Spoken news for a screen reader: texts said now, with nothing on the screen changing. Each is
// a paragraph added to a polite live region and taken away again once read; texts given in the
// same turn are said as one, in order, so the second does not cut the first short.

const region = document.getElementById("news");
const kLifeMs = 5000;
let pending = "";
let flushing = null;

function endsASentence(text) {
  return /[.!?…]$/.test(text);
}

export function announce(text) {
  if (!text) return;
  if (pending) pending += endsASentence(pending) ? " " : ". ";
  pending += text;
  flushing ??= setTimeout(flush, 0);
}

// Says what is waiting now: before a message box, whose own reading must come after.
export function flush() {
  clearTimeout(flushing);
  flushing = null;
  if (!pending) return;
  const said = document.createElement("p");
  said.textContent = pending;
  pending = "";
  region.append(said);
  setTimeout(() => said.remove(), kLifeMs);
}
