import type { ComponentChildren } from "preact";

export function Toolbar({ label, children }: { label: string; children?: ComponentChildren }) {
  return (
    <div class="ds-toolbar" role="toolbar" aria-label={label}>
      {children}
    </div>
  );
}
