// The program's forms as elements: one window per form, one element per control, placed at
// the designed pixels (15 twips to a CSS pixel) and updated from the control's whole state.
// What a screen reader meets is the program's: every role and name comes from it, and what
// it names with nothing is decoration, hidden from the reader.

import pictures from "./pictures.js";

const desktop = document.getElementById("desktop");
const forms = [];  // by the program's form numbers

// The designs' faces are the names fonts.css gives the site's faces; the default face is the
// one the designs call MS Sans Serif.
function fontOf({ family, size, bold }) {
  const generic = family === "Times New Roman" ? "serif" : "sans-serif";
  return `${bold ? "bold " : ""}${size}px "${family || "MS Sans Serif"}", ${generic}`;
}

function element(tag, className, parent) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (parent) parent.append(made);
  return made;
}

function pictureFile(resource, copy) {
  const dot = resource.lastIndexOf(".");
  return `pictures/${resource.slice(0, dot)}${copy}${resource.slice(dot)}`;
}

// The picture's file for this box, with its copy for dense screens: a stretching view shows the
// copy made for its box where there is one.
function showPicture(img, resource, control) {
  if (!resource) {
    img.hidden = true;
    img.removeAttribute("src");
    img.removeAttribute("srcset");
    return;
  }
  const known = pictures[resource] ?? { size: null, copies: [] };
  const box = `@${control.design.width}x${control.design.height}`;
  const base = control.design.stretch && known.copies.includes(box) ? box : "";
  const dense = known.copies.includes(`${base}@2x`) ? `${base}@2x` : null;
  img.src = pictureFile(resource, base);
  if (dense) img.srcset = `${pictureFile(resource, base)} 1x, ${pictureFile(resource, dense)} 2x`;
  else img.removeAttribute("srcset");
  if (!control.design.stretch && known.size) {
    img.width = known.size[0];
    img.height = known.size[1];
  }
  img.hidden = false;
}

function lineElement(design) {
  const svg = document.createElementNS("http://www.w3.org/2000/svg", "svg");
  const margin = Math.floor(design.borderWidth / 2) + 1;
  const left = Math.min(design.x1, design.x2) - margin;
  const top = Math.min(design.y1, design.y2) - margin;
  svg.setAttribute("width", Math.abs(design.x2 - design.x1) + 2 * margin);
  svg.setAttribute("height", Math.abs(design.y2 - design.y1) + 2 * margin);
  svg.style.left = `${left}px`;
  svg.style.top = `${top}px`;
  svg.classList.add("line");
  const line = document.createElementNS("http://www.w3.org/2000/svg", "line");
  line.setAttribute("x1", design.x1 - left);
  line.setAttribute("y1", design.y1 - top);
  line.setAttribute("x2", design.x2 - left);
  line.setAttribute("y2", design.y2 - top);
  line.setAttribute("stroke", design.borderColor);
  line.setAttribute("stroke-width", Math.max(1, design.borderWidth));
  line.setAttribute("stroke-linecap", "round");
  svg.append(line);
  return svg;
}

function controlElement(design) {
  switch (design.kind) {
  case "CommandButton": {
    const button = element("button", "button");
    button.type = "button";
    return button;
  }
  case "Label": {
    const label = element("div", "label");
    label.style.color = design.foreColor;
    if (!design.transparent) label.style.background = design.backColor;
    if (design.centered) label.style.textAlign = "center";
    return label;
  }
  case "Image": {
    const image = element("div", "image");
    if (design.border) image.classList.add("bordered");
    if (design.stretch) image.classList.add("stretch");
    const img = element("img", "", image);
    img.alt = "";
    img.draggable = false;
    img.hidden = true;
    return image;
  }
  case "Frame": {
    const frame = element("div", "frame");
    frame.style.background = design.backColor;
    element("div", "frame-edge", frame);
    const caption = element("span", "frame-caption", frame);
    caption.style.background = design.backColor;
    caption.setAttribute("aria-hidden", "true");
    return frame;
  }
  case "Line": return lineElement(design);
  case "Shape": {
    const shape = element("div", "shape");
    shape.style.border = `${Math.max(1, design.borderWidth)}px solid ${design.borderColor}`;
    if (design.oval) shape.style.borderRadius = "50%";
    if (design.fillColor) shape.style.background = design.fillColor;
    return shape;
  }
  }
  return null;  // a timer shows nothing
}

// The ARIA role of each of the program's spoken roles; a text is plain text.
const kRoles = { button: "button", group: "group", graphic: "img", text: null };
const kCaptioned = new Set(["CommandButton", "Label", "Frame"]);

function giveRole(el, design) {
  // The program moves the focus; the page only has to be able to hold it where it may go.
  if (design.role === "button") el.tabIndex = -1;
}

// The visible caption and the name a screen reader says: a button, a group or a picture says
// its name, a text reads its name in place of what is drawn, and what the program names with
// nothing is decoration and says nothing at all (a frame's controls are still read).
function showText(control, caption, name) {
  const { el, design } = control;
  if (design.kind === "CommandButton") el.textContent = caption;
  if (design.kind === "Frame") el.querySelector(".frame-caption").textContent = caption;
  if (design.kind === "Label") {
    control.drawn ??= element("span", "caption", el);
    control.drawn.textContent = caption;
  }
  const decoration = name === "" && design.role !== "group";
  el.toggleAttribute("aria-hidden", decoration);
  // Decoration has no role of its own to be judged by.
  const role = kRoles[design.role];
  if (role && design.kind !== "CommandButton" && !decoration) el.setAttribute("role", role);
  else el.removeAttribute("role");
  if (design.role === "text") {
    control.drawn?.setAttribute("aria-hidden", "true");
    control.said ??= element("span", "unseen", el);
    control.said.textContent = name;
  } else if (name) {
    el.setAttribute("aria-label", name);
  } else {
    el.removeAttribute("aria-label");
  }
}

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
  form.controls = design.controls.map((controlDesign, index) => {
    const el = controlElement(controlDesign);
    if (el) {
      el.dataset.form = id;
      el.dataset.control = index;
      if (controlDesign.kind !== "Line") {
        el.style.width = `${controlDesign.width}px`;
        el.style.height = `${controlDesign.height}px`;
      }
      if (kCaptioned.has(controlDesign.kind)) el.style.font = fontOf(controlDesign.font);
      giveRole(el, controlDesign);
    }
    return { design: controlDesign, el, state: null };
  });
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
  layOut();
}

export function controlState(formId, index, state) {
  const control = forms[formId].controls[index];
  if (!control?.el) return;
  const { el, design } = control;
  control.state = state;
  el.style.display = state.visible ? "" : "none";
  if (design.kind !== "Line") {
    el.style.left = `${state.left}px`;
    el.style.top = `${state.top}px`;
  }
  if (design.kind === "Image") showPicture(el.querySelector("img"), state.picture, control);
  showText(control, state.caption, state.name);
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

// On a screen that holds the desktop (the designed places reach to about 600 x 470 pixels),
// every form opens at its designed place on it; on a smaller one (a phone, either way up) the
// form showing is scaled to fit the viewport whole, never cut and never scrolled.
const kDesktopWidth = 800, kDesktopHeight = 600;

export function layOut() {
  const small = innerWidth < kDesktopWidth || innerHeight < kDesktopHeight;
  desktop.classList.toggle("small", small);
  for (const form of forms) {
    if (!form || form.window.hidden) continue;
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
addEventListener("resize", layOut);
