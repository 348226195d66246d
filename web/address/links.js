// The links that replay a session: its input's bytes in the address's
// fragment, "#input=...", then any parts the page adds ("&step=4"), split
// at "&"; a lesson's text stands in "#lesson=..." the same way. Nothing of
// a link becomes HTML. No DOM.

// Browsers refuse longer addresses.
export const LONGEST_LINK = 2 * 1024 * 1024;

const encoder = new TextEncoder();

// Letters, digits and -._~ stand as they are; every other byte is %XX.
export function linkText(chunks) {
  const parts = [];
  for (const chunk of chunks) {
    for (const byte of chunk) {
      const c = String.fromCharCode(byte);
      parts.push(/[A-Za-z0-9\-._~]/.test(c) ? c : "%" + byte.toString(16).toUpperCase().padStart(2, "0"));
    }
  }
  return parts.join("");
}

// The bytes of the fragment's input=... (or NAME=...): each %XX one byte,
// any other character its UTF-8; null when there is none.
export function linkedBytes(hash, name = "input") {
  const text = linkedPart(hash, name);
  if (text === null) return null;
  const bytes = [];
  let i = 0;
  while (i < text.length) {
    const hex = text.slice(i + 1, i + 3);
    if (text[i] === "%" && /^[0-9A-Fa-f]{2}$/.test(hex)) {
      bytes.push(parseInt(hex, 16));
      i += 3;
    } else {
      const c = String.fromCodePoint(text.codePointAt(i));
      bytes.push(...encoder.encode(c));
      i += c.length;
    }
  }
  return new Uint8Array(bytes);
}

// The value of the fragment's part NAME=..., or null.
export function linkedPart(hash, name) {
  const part = hash.replace(/^#/, "").split("&").find((p) => p.startsWith(name + "="));
  return part === undefined ? null : part.slice(name.length + 1);
}

export const sameBytes = (a, b) =>
  a !== null && b !== null && a.length === b.length && a.every((x, i) => x === b[i]);
