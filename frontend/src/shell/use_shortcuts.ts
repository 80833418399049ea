import { useEffect, useRef } from "preact/hooks";
import { is_editable_field, menu_or_dialog_open } from "../lib/editable_field";
import { shortcut_action, type ShortcutAction, type ShortcutState } from "./shortcuts";

const APPLE = /Mac|iPhone|iPad/.test(globalThis.navigator?.platform ?? "");

type PageState = Pick<ShortcutState, "overlayOpen" | "appSections">;

/** One key-down listener on the window for the page's keys; `state` and `run` are read at each press. */
export function useShortcuts(state: PageState, run: (action: ShortcutAction) => void): void {
  const latest = useRef({ state, run });
  latest.current = { state, run };
  useEffect(() => {
    const on_key = (event: KeyboardEvent) => {
      const { state: page, run: act } = latest.current;
      const action = shortcut_action(event, {
        ...page,
        apple: APPLE,
        inField: is_editable_field(event.target),
        menuOrDialogOpen: menu_or_dialog_open(),
      });
      if (action === null) return;
      event.preventDefault();
      act(action);
    };
    window.addEventListener("keydown", on_key);
    return () => window.removeEventListener("keydown", on_key);
  }, []);
}
