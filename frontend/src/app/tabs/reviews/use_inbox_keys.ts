import { useEffect, useRef } from "preact/hooks";
import { is_editable_field, menu_or_dialog_open } from "../../../lib/editable_field";
import { inbox_key, type InboxKey } from "./inbox";

const is_step = (key: InboxKey) => key === "next" || key === "previous";

/**
 * The inbox's letter keys on the window; `selected` and `run` are read at each press. A held j or k
 * steps at most once a frame: the repeats that come while a step is not painted yet are dropped, so
 * a page slower than the key's repeat rate never piles up steps that go on after the key is let go.
 */
export function useInboxKeys(selected: boolean, run: (key: InboxKey) => void): void {
  const latest = useRef({ selected, run });
  latest.current = { selected, run };
  useEffect(() => {
    let unpainted: number | null = null;
    const on_key = (event: KeyboardEvent) => {
      const action = inbox_key(event, {
        inField: is_editable_field(event.target),
        menuOrDialogOpen: menu_or_dialog_open(),
        selected: latest.current.selected,
      });
      if (action === null) return;
      event.preventDefault();
      if (is_step(action)) {
        if (event.repeat && unpainted !== null) return;
        if (unpainted !== null) cancelAnimationFrame(unpainted);
        unpainted = requestAnimationFrame(() => (unpainted = null));
      }
      latest.current.run(action);
    };
    window.addEventListener("keydown", on_key);
    return () => {
      window.removeEventListener("keydown", on_key);
      if (unpainted !== null) cancelAnimationFrame(unpainted);
    };
  }, []);
}
