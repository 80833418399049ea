import { useEffect, useRef } from "preact/hooks";
import { is_editable_field, menu_or_dialog_open } from "../../../lib/editable_field";
import { NO_STEPS, step_painted, take_step } from "./held_steps";
import { inbox_key, type InboxKey } from "./inbox";

const is_step = (key: InboxKey) => key === "next" || key === "previous";

/** Calls `then` once the frame now due is painted: in the first task after its drawing. */
function after_paint(then: () => void): () => void {
  let channel: MessageChannel | null = null;
  const frame = requestAnimationFrame(() => {
    channel = new MessageChannel();
    channel.port1.onmessage = then;
    channel.port2.postMessage(null);
  });
  return () => {
    cancelAnimationFrame(frame);
    channel?.port1.close();
  };
}

/**
 * The inbox's letter keys on the window; `selected` and `run` are read at each press. A held j or k
 * steps at most once a painted frame and never for a repeat pressed before it (held_steps.ts). Not
 * every engine marks the repeats of a held key as such, so the release is what tells a new press
 * apart.
 */
export function useInboxKeys(selected: boolean, run: (key: InboxKey) => void): void {
  const latest = useRef({ selected, run });
  latest.current = { selected, run };
  useEffect(() => {
    let steps = NO_STEPS;
    let held: string | null = null;
    let stop_waiting = () => {};
    const on_key = (event: KeyboardEvent) => {
      const action = inbox_key(event, {
        inField: is_editable_field(event.target),
        menuOrDialogOpen: menu_or_dialog_open(),
        selected: latest.current.selected,
      });
      if (action === null) return;
      event.preventDefault();
      if (is_step(action)) {
        const key = event.key.toLowerCase();
        const press = { key, held: event.repeat || held === key, stamp: event.timeStamp, now: performance.now() };
        const answer = take_step(steps, press);
        steps = answer.steps;
        if (!answer.take) return;
        held = key;
        const step = steps.last?.step ?? 0;
        stop_waiting();
        stop_waiting = after_paint(() => (steps = step_painted(steps, step, performance.now())));
      }
      latest.current.run(action);
    };
    const on_release = (event: KeyboardEvent) => {
      if (event.key.toLowerCase() === held) held = null;
    };
    window.addEventListener("keydown", on_key);
    window.addEventListener("keyup", on_release);
    return () => {
      window.removeEventListener("keydown", on_key);
      window.removeEventListener("keyup", on_release);
      stop_waiting();
    };
  }, []);
}
