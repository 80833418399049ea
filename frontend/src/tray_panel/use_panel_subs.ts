// The sub-panels a panel opens: which one is open, opening one beside its row, and the pointer's
// rest on a row that opens it, or closes the open one, after a short pause.
import { useEffect, useRef, useState } from "preact/hooks";
import { is_actionable, type MenuRow } from "./menu_rows";
import type { PanelHost } from "./panel_host";
import { hover_plan } from "./panel_input";
import { NO_ROW } from "./row_steps";

export interface PanelSubs {
  /** The key of the open sub-panel, for marking its row. */
  open: string | null;
  /** The same key as it is now, for timers set before the next render. */
  current(): string | null;
  remember(key: string | null): void;
  open_at(key: string, index: number, focus: boolean): void;
  /** The top of a row on the screen, where its sub-panel goes. */
  row_top(index: number): number;
}

export function usePanelSubs(host: PanelHost, panel: { current: HTMLDivElement | null }): PanelSubs {
  const [open, set_open] = useState<string | null>(null);
  const open_now = useRef<string | null>(null);
  const remember = (key: string | null) => {
    open_now.current = key;
    set_open(key);
  };
  const row_top = (index: number): number => {
    const element = panel.current?.querySelector(`[data-i="${index}"]`);
    return element ? element.getBoundingClientRect().top + window.scrollY : 0;
  };
  const open_at = (key: string, index: number, focus: boolean) => {
    remember(key);
    host.open_sub(key, row_top(index), focus);
  };
  return { open, current: () => open_now.current, remember, open_at, row_top };
}

interface HoverInputs {
  rows: readonly MenuRow[];
  active: number;
  set_active(active: number): void;
  subs: PanelSubs;
  host: PanelHost;
}

/** The pointer over the rows: it moves the active row, and resting on a row opens or closes sub-panels. */
export function usePanelHover({ rows, active, set_active, subs, host }: HoverInputs) {
  const hover_timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const hovered = useRef(NO_ROW);
  useEffect(() => () => clearTimeout(hover_timer.current), []);

  const on_hover = (index: number) => {
    const row = rows[index];
    if (!row) return;
    const entering = hovered.current !== index;
    hovered.current = index;
    if (active !== index) set_active(is_actionable(row) ? index : NO_ROW);
    if (!entering) return;
    clearTimeout(hover_timer.current);
    const plan = hover_plan(row.kind === "sub" ? row.key : null, subs.current());
    if (!plan) return;
    hover_timer.current = setTimeout(() => {
      if (plan.kind === "open") {
        // A click during the pause may have opened it already.
        if (subs.current() !== plan.key) subs.open_at(plan.key, index, false);
      } else {
        subs.remember(null);
        host.close_subs();
      }
    }, plan.delay);
  };

  const on_leave = (index: number) => {
    if (hovered.current === index) hovered.current = NO_ROW;
  };
  return { on_hover, on_leave };
}
