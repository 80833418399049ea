// A one-click write of a tab: the tab's write hook runs it (dry run, preview, confirmation, toast).
import type { WriteAction } from "../../data/write_action";
import type { WriteHook } from "../../data/write_hook";
import type { IconName } from "../../ui/icon_names";
import { BusyIcon, button_class } from "./write_bits";
import { write_button_state } from "./write_button_state";

export interface WriteButtonProps {
  action: WriteAction;
  hook: WriteHook;
  icon: IconName;
  label: string;
  primary?: boolean;
  danger?: boolean;
  disabled?: boolean;
  /** The tooltip; none while the hook's write runs, whose preview would lie under it. */
  hint?: string;
  small?: boolean;
}

export function WriteButton({ action, hook, icon, label, primary = false, danger = false, disabled = false, hint, small = true }: WriteButtonProps) {
  const state = write_button_state(hook.busy, action, disabled);
  return (
    <button
      type="button"
      class={button_class({ primary, danger, small })}
      title={hook.busy === null ? hint : undefined}
      aria-busy={state.busy ? "true" : undefined}
      disabled={state.disabled}
      onClick={() => void hook.run(action)}
    >
      <BusyIcon icon={icon} busy={state.busy} />
      {label}
    </button>
  );
}
