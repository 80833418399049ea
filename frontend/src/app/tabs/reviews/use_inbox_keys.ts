import { useEffect, useRef } from "preact/hooks";
import { is_editable_field, menu_or_dialog_open } from "../../../lib/editable_field";
import { inbox_key, type InboxKey } from "./inbox";

/** The inbox's letter keys on the window; `selected` and `run` are read at each press. */
export function useInboxKeys(selected: boolean, run: (key: InboxKey) => void): void {
  const latest = useRef({ selected, run });
  latest.current = { selected, run };
  useEffect(() => {
    const on_key = (event: KeyboardEvent) => {
      const action = inbox_key(event, {
        inField: is_editable_field(event.target),
        menuOrDialogOpen: menu_or_dialog_open(),
        selected: latest.current.selected,
      });
      if (action === null) return;
      event.preventDefault();
      latest.current.run(action);
    };
    window.addEventListener("keydown", on_key);
    return () => window.removeEventListener("keydown", on_key);
  }, []);
}
