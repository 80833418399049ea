// What a part of the page shows in words: its text, and what its fields and selects show, which
// `textContent` leaves out (a time field's "08:00") or gets wrong (every option of a select).

/** Fields whose value is text a person reads; a switch or a check box shows no words of its own. */
const TEXT_FIELDS = new Set(["text", "search", "time", "date", "number", "email", "url", "tel"]);

const stand_ins = new WeakMap<Node, () => string>();

/**
 * What an element that stands for content not drawn (the rows of a long list out of view) shows
 * in its place: the words of that content, worked out only when something reads them.
 */
export function stand_in_text(element: Element | null, text: () => string): void {
  if (element) stand_ins.set(element, text);
}

function collect(node: Node, parts: string[]): void {
  const stand_in = stand_ins.get(node);
  if (stand_in) {
    parts.push(` ${stand_in()} `);
    return;
  }
  if (node.nodeType === Node.TEXT_NODE) {
    parts.push(node.nodeValue ?? "");
    return;
  }
  if (node instanceof HTMLSelectElement) {
    parts.push(` ${node.selectedOptions[0]?.text ?? ""} `);
    return;
  }
  if (node instanceof HTMLInputElement || node instanceof HTMLTextAreaElement) {
    if (node instanceof HTMLTextAreaElement || TEXT_FIELDS.has(node.type)) parts.push(` ${node.value} `);
    return;
  }
  for (const child of node.childNodes) collect(child, parts);
}

export function shown_text(root: Node): string {
  const parts: string[] = [];
  collect(root, parts);
  return parts.join("");
}
