// Hands the site to its service worker (sw.js), which keeps the whole game for the visits
// after this one, network or none. Where the browser has no service workers (or the page
// was opened as a file), the game simply plays online.
export function keepForOffline() {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  navigator.serviceWorker.register('sw.js').catch((error) => {
    console.warn('Зоргалы: без сети игра не сохранится:', error.message);
  });
}
