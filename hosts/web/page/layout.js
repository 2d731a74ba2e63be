// Where the forms' windows lie on the page.

// On a screen that holds the desktop (the designed places reach to about 600 x 470 pixels),
// every form opens at its designed place on it; on a smaller one (a phone, either way up) the
// form showing is scaled to fit the viewport whole, never cut and never scrolled.
const kDesktopWidth = 800, kDesktopHeight = 600;

export function layOut(desktop, shown) {
  const small = innerWidth < kDesktopWidth || innerHeight < kDesktopHeight;
  desktop.classList.toggle("small", small);
  for (const form of shown) {
    const style = form.window.style;
    if (!small) {
      const titleHeight = form.window.querySelector(".title-bar")?.offsetHeight ?? 0;
      style.left = `${form.design.left}px`;
      style.top = `${Math.max(0, form.design.top - titleHeight)}px`;
      style.transform = "";
      continue;
    }
    const width = form.window.offsetWidth, height = form.window.offsetHeight;
    const scale = Math.min(innerWidth / width, innerHeight / height);
    style.left = `${(innerWidth - width * scale) / 2}px`;
    style.top = `${(innerHeight - height * scale) / 2}px`;
    style.transform = `scale(${scale})`;
  }
}
