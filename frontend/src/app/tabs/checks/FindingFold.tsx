// A list of findings folded away under its summary. Its findings are built only while it is open:
// thousands of them folded away would be made and laid out for nothing.
import clsx from "clsx";
import type { ComponentChildren } from "preact";
import { useState } from "preact/hooks";

export function FindingFold({ class: name, summary, children }: { class?: string; summary: string; children: ComponentChildren }) {
  const [open, set_open] = useState(false);
  return (
    <details class={clsx("check-fold", name)} onToggle={(event) => set_open(event.currentTarget.open)}>
      <summary>{summary}</summary>
      {open && children}
    </details>
  );
}
