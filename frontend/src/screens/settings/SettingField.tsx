import type { ComponentChildren } from "preact";

/** A setting with a label above its control and an optional hint below. */
export function SettingField({ label, hint, children }: { label: ComponentChildren; hint?: ComponentChildren; children: ComponentChildren }) {
  return (
    <div class="set-field">
      <div class="set-label">{label}</div>
      {children}
      {hint && <p class="set-hint">{hint}</p>}
    </div>
  );
}
