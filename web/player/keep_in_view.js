// Scrolls box, if need be, so that item stands inside it, centred on the
// axes where it stood outside. Measured on the screen: a list's
// containment makes it its lines' offsetParent, a table's box is not.
export function keepInView(box, item, across = false) {
  const outer = box.getBoundingClientRect(), inner = item.getBoundingClientRect();
  const top = inner.top - outer.top - box.clientTop;
  if (top < 0 || top + inner.height > box.clientHeight) {
    box.scrollTop += top - (box.clientHeight - inner.height) / 2;
  }
  if (!across) return;
  const left = inner.left - outer.left - box.clientLeft;
  if (left < 0 || left + inner.width > box.clientWidth) {
    box.scrollLeft += left - (box.clientWidth - inner.width) / 2;
  }
}

// Sets an attribute or a text only when it changes: a step changes few
// marks, and only the elements whose marks change are touched, which keeps
// a step on a large graph within a frame.
export function setClass(target, name) {
  if (target.getAttribute("class") !== name) target.setAttribute("class", name);
}

export function setText(target, text) {
  if (target.textContent !== text) target.textContent = text;
}
