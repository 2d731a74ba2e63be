// What keeps the game from going on (a file the server did not give, the program stopped) is
// said on the page, in Russian, in index.html's own panel, and no input reaches the program again.

import { end } from "./program.js";

export function fail(text) {
  end();
  window.zorgalyFailed(text);
}
