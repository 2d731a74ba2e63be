// Each control as an element: what it is made of, its face and colours, its picture with the
// copy for dense screens, and what a screen reader meets, all from what the program sends.

import { fail } from "./failure.js";
import pictures from "./pictures.js";

// The designs' faces are the names fonts.css gives the site's faces; the default face is the
// one the designs call MS Sans Serif.
function fontOf({ family, size, bold }) {
  const generic = family === "Times New Roman" ? "serif" : "sans-serif";
  return `${bold ? "bold " : ""}${size}px "${family || "MS Sans Serif"}", ${generic}`;
}

export function element(tag, className, parent) {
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
  // A picture the server does not give stops the game with its name, as on the desktop, rather
  // than leaving a blank or half-drawn screen.
  const file = pictureFile(resource, base);
  img.onerror = () => fail(`Сервер не отдал картинку игры ${file}.`);
  img.src = file;
  if (dense) img.srcset = `${file} 1x, ${pictureFile(resource, dense)} 2x`;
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

// The element of a control of form `formId`, at its place `index` in the form's list; none for
// a timer.
export function makeControl(design, formId, index) {
  const el = controlElement(design);
  if (!el) return null;
  el.dataset.form = formId;
  el.dataset.control = index;
  if (design.kind !== "Line") {
    el.style.width = `${design.width}px`;
    el.style.height = `${design.height}px`;
  }
  if (kCaptioned.has(design.kind)) el.style.font = fontOf(design.font);
  giveRole(el, design);
  return el;
}

// A control's whole state, as the program sent it.
export function showState(control, state) {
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
