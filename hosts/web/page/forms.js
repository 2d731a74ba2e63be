// The program's forms as elements: one window per form, one element per control, placed at
// the designed pixels (15 twips to a CSS pixel) and updated from the control's whole state.
// What a screen reader meets is the program's: every role and name comes from it, and what
// it names with nothing is decoration, hidden from the reader.

import { element, makeControl, showState } from "./controls.js";
import { layOut } from "./layout.js";

const desktop = document.getElementById("desktop");
const forms = [];  // by the program's form numbers

export function formCreated(id, design) {
  const window = element("section", "window");
  window.hidden = true;
  window.setAttribute("aria-label", design.spokenName || design.caption);
  let closeBox = null;
  if (design.bordered) {
    const bar = element("div", "title-bar", window);
    element("span", "title", bar).textContent = design.caption;
    closeBox = element("button", "close-box", bar);
    closeBox.type = "button";
    closeBox.tabIndex = -1;
    closeBox.setAttribute("aria-label", "Закрыть");
    closeBox.textContent = "×";
  }
  const client = element("div", "client", window);
  client.style.width = `${design.width}px`;
  client.style.height = `${design.height}px`;
  client.style.background = design.backColor;
  const form = { id, design, window, client, closeBox, controls: [], focused: -1 };
  form.controls = design.controls.map((controlDesign, index) => ({
    design: controlDesign, el: makeControl(controlDesign, id, index), state: null,
  }));
  // In the design's order, which a screen reader reads; what lies above is drawn above:
  // windowed controls above the windowless ones, and among each the design lists the topmost
  // first.
  const count = form.controls.length;
  form.controls.forEach((control, index) => {
    if (!control.el) return;
    const container = control.design.container;
    control.el.style.zIndex = (control.design.windowed ? count : 0) + count - index;
    (container >= 0 ? form.controls[container].el : client).append(control.el);
  });
  form.ring = element("div", "focus-ring", client);
  form.outline = element("div", "drag-outline", client);
  form.ring.hidden = form.outline.hidden = true;
  forms[id] = form;
  desktop.append(window);
  return form;
}

export function formShown(id, shown) {
  forms[id].window.hidden = !shown;
  layOut(desktop, shownForms());
}

addEventListener("resize", () => layOut(desktop, shownForms()));

export function controlState(formId, index, state) {
  const control = forms[formId].controls[index];
  if (control?.el) showState(control, state);
}

// A control's box in its form's client area.
function boxOf(form, index) {
  let left = 0, top = 0;
  for (let at = index; at >= 0; at = form.controls[at].design.container) {
    left += form.controls[at].state.left;
    top += form.controls[at].state.top;
  }
  const { width, height } = form.controls[index].design;
  return { left, top, width, height };
}

function place(mark, box) {
  mark.hidden = !box;
  if (!box) return;
  Object.assign(mark.style, {
    left: `${box.left}px`, top: `${box.top}px`, width: `${box.width}px`, height: `${box.height}px`,
  });
}

let mirroring = false;
// Whether the page itself is giving an element the focus for the program.
export function mirroringFocus() {
  return mirroring;
}

export function focus(formId, focused, marked) {
  const form = forms[formId];
  form.focused = focused;
  place(form.ring, marked >= 0 ? boxOf(form, marked) : null);
  showFocus(form);
}

// Gives the element of the program's focus the page's focus too, where the form is shown.
export function showFocus(form) {
  if (form.window.hidden) return;
  const target = form.focused >= 0 ? form.controls[form.focused].el : form.client;
  if (!target || document.activeElement === target) return;
  mirroring = true;
  if (target === form.client) form.client.tabIndex = -1;
  target.focus({ preventScroll: true });
  mirroring = false;
}

export function outline(formId, box) {
  for (const form of forms) if (form) place(form.outline, form.id === formId ? box : null);
}

export function shownForms() {
  return forms.filter((form) => form && !form.window.hidden);
}

export function formOf(element) {
  const window = element?.closest?.(".window");
  return forms.find((form) => form && form.window === window) ?? null;
}

// A place of the client area, in its designed pixels, from a place in the viewport: a form
// scaled to fit a small screen is still hit where it is drawn.
export function clientPlace(form, clientX, clientY) {
  const box = form.client.getBoundingClientRect();
  const scale = box.width / form.design.width;
  return [(clientX - box.left) / scale, (clientY - box.top) / scale];
}

export function closeAll() {
  for (const form of forms) if (form) form.window.hidden = true;
  desktop.hidden = true;
}

