import { useEffect, useRef } from "preact/hooks";
import { is_editable_field, menu_or_dialog_open } from "../../../lib/editable_field";
import { inbox_key, type InboxKey } from "./inbox";

const is_step = (key: InboxKey) => key === "next" || key === "previous";

/**
 * The inbox's letter keys on the window; `selected` and `run` are read at each press. A held j or k
 * steps at most once a frame: a press of the same key that comes without a release since the last
 * step, while that step is not painted yet, is dropped. A page slower than the key's repeat rate
 * would otherwise pile up steps that go on after the key is let go. Not every engine marks the
 * repeats of a held key as such, so the release is what tells a new press apart.
 */
export function useInboxKeys(selected: boolean, run: (key: InboxKey) => void): void {
  const latest = useRef({ selected, run });
  latest.current = { selected, run };
  useEffect(() => {
    let unpainted: number | null = null;
    let held: string | null = null;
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
        if ((event.repeat || held === key) && unpainted !== null) return;
        held = key;
        if (unpainted !== null) cancelAnimationFrame(unpainted);
        unpainted = requestAnimationFrame(() => (unpainted = null));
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
      if (unpainted !== null) cancelAnimationFrame(unpainted);
    };
  }, []);
}
