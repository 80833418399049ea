// One action at a time: while it runs every form of its area is disabled; a failure keeps its
// text for the area's banner; a success reloads the workspace so the area shows the new state.
import { useRef, useState } from "preact/hooks";
import { error_text } from "../../host/error_text";

export interface OneAction {
  /** The running action's tag, null when idle. */
  running: string | null;
  error: string | null;
  /** The work's answer; undefined when it failed or another action was running. */
  run<T>(tag: string, work: () => Promise<T>): Promise<T | undefined>;
  clearError(): void;
}

export function useOneAction(reload: () => Promise<void>): OneAction {
  const [running, set_running] = useState<string | null>(null);
  const [error, set_error] = useState<string | null>(null);
  // The state above lags one render; a double click must not start the work twice.
  const busy = useRef(false);
  const run = async <T,>(tag: string, work: () => Promise<T>): Promise<T | undefined> => {
    if (busy.current) return undefined;
    busy.current = true;
    set_running(tag);
    set_error(null);
    try {
      const answer = await work();
      await reload();
      return answer;
    } catch (failure) {
      set_error(error_text(failure));
      return undefined;
    } finally {
      busy.current = false;
      set_running(null);
    }
  };
  return { running, error, run, clearError: () => set_error(null) };
}
