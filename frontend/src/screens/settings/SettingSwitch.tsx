import type { ComponentChildren } from "preact";
import { useId } from "preact/hooks";

export interface SettingSwitchProps {
  label: ComponentChildren;
  hint?: ComponentChildren;
  checked: boolean;
  onChange: (on: boolean) => void;
}

/** An on/off setting with its hint under it; the hint describes the switch for assistive technology. */
export function SettingSwitch({ label, hint, checked, onChange }: SettingSwitchProps) {
  const hint_id = useId();
  return (
    <div class="set-switch">
      <label class="set-switch-label">
        <input
          type="checkbox"
          role="switch"
          checked={checked}
          aria-describedby={hint ? hint_id : undefined}
          onChange={(event) => onChange(event.currentTarget.checked)}
        />
        <span>{label}</span>
      </label>
      {hint && (
        <p class="set-hint" id={hint_id}>
          {hint}
        </p>
      )}
    </div>
  );
}
