// One write at a time per write hook: every button of the hook waits while one runs, and only the
// button of that very write (same method, same arguments) shows it turning.
import { busy_mark } from "../../data/write_busy";
import type { WriteAction } from "../../data/write_action";

export interface WriteButtonState {
  busy: boolean;
  disabled: boolean;
}

/** `running`: the hook's busy mark, null while no write runs. */
export function write_button_state(running: string | null, action: Pick<WriteAction, "method" | "args">, disabled = false): WriteButtonState {
  return {
    busy: running !== null && running === busy_mark(action.method, action.args),
    disabled: disabled || running !== null,
  };
}
