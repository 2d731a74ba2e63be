// Hands the site to its service worker (sw.js), which keeps the whole game for the visits
// after this one, network or none. Where the browser has no service workers (or the page
// was opened as a file), the game simply plays online.
export function keepForOffline() {
  if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
  // This visit was answered by the kept version. When the worker finds a newer one it takes
  // over at once, and the page shows it at once too, while the player has not begun to play;
  // once they have, nothing is taken from under them, and the next visit plays the new one.
  const kept = navigator.serviceWorker.controller !== null;
  let playing = false;
  for (const type of ["pointerdown", "keydown"])
    window.addEventListener(type, () => (playing = true), { capture: true, once: true });
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (kept && !playing) location.reload();
  });
  navigator.serviceWorker.register("sw.js").catch((error) => {
    console.warn("Зоргалы: без сети игра не сохранится:", error.message);
  });
}
