import type { JSX } from "preact";
import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "preact/hooks";
import { page_locale, page_text } from "../texts/page_text";
import { is_actionable, panel_title, type MenuRow } from "./menu_rows";
import type { MenuNode, PanelHost, PanelState } from "./panel_host";
import { back_step, escape_step, is_pin_click, panel_key, type PanelKey, type PointerPress } from "./panel_input";
import { panel_content, with_filter, with_tree, with_typed, type PanelView } from "./panel_view";
import { PanelHeader } from "./PanelHeader";
import { PanelRow, row_element_id } from "./PanelRow";
import { first_row, last_row, NO_ROW, step_row } from "./row_steps";
import { usePanelHover, usePanelSubs, type PanelSubs } from "./use_panel_subs";
import { usePanelState } from "./use_panel_state";
import { useSizeReport } from "./use_size_report";

const NO_PATH: readonly string[] = [];

function drop_last_char(text: string): string {
  return Array.from(text).slice(0, -1).join("");
}

interface KeyContext {
  view: PanelView;
  rows: readonly MenuRow[];
  has_parent: boolean;
  pinned: boolean;
  host: PanelHost;
  set_view: (change: (now: PanelView) => PanelView) => void;
  activate: (index: number, pointer: PointerPress | null) => void;
  open_sub_at: (key: string, index: number, focus: boolean) => void;
  /** The filter's changes are worked out at the level the panel shows. */
  path: readonly string[];
  locale: string;
}

/** What one of the panel's keys does. */
function run_panel_key(key: PanelKey, context: KeyContext): void {
  const { view, rows, has_parent, pinned, host, set_view, path, locale } = context;
  const set_active = (active: number) => set_view((now) => ({ ...now, active }));
  const active_row = rows[view.active];
  switch (key.kind) {
    case "next":
    case "previous":
      set_active(step_row(rows, view.active, key.kind === "next" ? 1 : -1));
      break;
    case "first":
      set_active(first_row(rows));
      break;
    case "last":
      set_active(last_row(rows));
      break;
    case "activate":
      if (view.active >= 0) context.activate(view.active, null);
      break;
    case "open":
      if (active_row?.kind === "sub") context.open_sub_at(active_row.key, view.active, true);
      break;
    case "left":
      if (has_parent) host.close(true);
      break;
    case "escape": {
      const step = escape_step(view.filter, pinned);
      if (step === "clear-filter") set_view((now) => with_filter(now, "", path, locale));
      else if (step === "close") host.close(false);
      else go_back(host, has_parent, pinned);
      break;
    }
    case "erase":
      set_view((now) => with_filter(now, drop_last_char(now.filter), path, locale));
      break;
    case "type":
      set_view((now) => with_typed(now, key.char, path, locale));
      break;
  }
}

function go_back(host: PanelHost, has_parent: boolean, pinned: boolean): void {
  const step = back_step(has_parent, pinned);
  if (step === "close-to-parent") host.close(true);
  else if (step === "dismiss") host.dismiss();
}

/** The panel's focus: taken when the host shows it (with its first row if asked) and when a sub-panel closed. */
function usePanelFocus(state: PanelState | null, focus_requests: number, panel: { current: HTMLDivElement | null }, subs: PanelSubs, set_view: (change: (now: PanelView) => PanelView) => void, locale: string): void {
  useLayoutEffect(() => {
    if (!state) return;
    panel.current?.focus({ preventScroll: true });
    if (!state.focusFirst) return;
    set_view((now) => ({ ...now, active: first_row(panel_content(now.tree, state.path, now.filter, locale).rows) }));
  }, [state, locale]);

  // The focus comes back only from a sub-panel that closed, so this panel has none open any more;
  // still counting it open would keep its row marked and stop a hover from opening it again.
  useEffect(() => {
    if (focus_requests === 0) return;
    subs.remember(null);
    panel.current?.focus({ preventScroll: true });
  }, [focus_requests]);
}

export function MenuPanel({ host }: { host: PanelHost }) {
  const locale = page_locale();
  const [view, set_view] = useState<PanelView>({ tree: [], filter: "", active: NO_ROW });
  const path = useRef(NO_PATH);
  const panel = useRef<HTMLDivElement>(null);

  const on_tree = useCallback((tree: MenuNode[]) => set_view((now) => with_tree(now, tree, path.current, locale)), [locale]);
  const { state, pinned, focus_requests } = usePanelState(host, on_tree);
  if (state) path.current = state.path;
  useSizeReport(host, panel, state !== null);
  const subs = usePanelSubs(host, panel);
  usePanelFocus(state, focus_requests, panel, subs, set_view, locale);

  const content = panel_content(view.tree, path.current, view.filter, locale);
  const { rows } = content;
  const has_parent = (state?.hasParent ?? false) && !pinned;
  const set_active = (active: number) => set_view((now) => ({ ...now, active }));
  const hover = usePanelHover({ rows, active: view.active, set_active, subs, host });

  const activate = (index: number, pointer: PointerPress | null) => {
    const row = rows[index];
    if (!row || !is_actionable(row)) return;
    if (row.kind === "item") {
      host.select(row.id);
    } else if (pointer && is_pin_click(pointer)) {
      // Tearing off closes this panel's open sub-panel on the host's side.
      subs.remember(null);
      host.pin_sub(row.key, subs.row_top(index));
    } else {
      subs.open_at(row.key, index, pointer === null);
    }
  };

  const on_key = (event: JSX.TargetedKeyboardEvent<HTMLDivElement>) => {
    // The header's buttons answer Enter and Space themselves.
    if ((event.target as Element).closest("button") && (event.key === "Enter" || event.key === " ")) return;
    const key = panel_key(event);
    if (!key) return;
    event.preventDefault();
    event.stopPropagation();
    run_panel_key(key, { view, rows, has_parent, pinned, host, set_view, activate, open_sub_at: subs.open_at, path: path.current, locale });
  };

  if (!state) return null;

  const brand = page_text("tm.title");
  const title = panel_title(content.level, state.path, brand);
  return (
    <div
      ref={panel}
      class={pinned ? "tm-panel pinned" : "tm-panel"}
      role="menu"
      tabIndex={-1}
      aria-label={title}
      aria-activedescendant={view.active >= 0 ? row_element_id(view.active) : undefined}
      onKeyDown={on_key}
      onContextMenu={(event) => event.preventDefault()}
    >
      <PanelHeader
        title={title}
        brand={title === brand}
        filter={view.filter}
        pinned={pinned}
        onPin={() => host.pin(!pinned)}
        onClose={() => host.close(false)}
        onDrag={() => host.start_dragging()}
      />
      {!content.level ? (
        <div class="tm-gone">{page_text("tm.gone")}</div>
      ) : rows.length === 0 ? (
        <div class="tm-gone">{view.filter ? page_text("tm.none") : "—"}</div>
      ) : (
        <PanelRows shown={content.shown} active={view.active} open_sub={subs.open} hover={hover} activate={activate} />
      )}
    </div>
  );
}

interface PanelRowsProps {
  shown: readonly MenuNode[];
  active: number;
  open_sub: string | null;
  hover: { on_hover: (index: number) => void; on_leave: (index: number) => void };
  activate: (index: number, pointer: PointerPress | null) => void;
}

/** The rows of the level shown; separators take no row number. */
function PanelRows({ shown, active, open_sub, hover, activate }: PanelRowsProps) {
  const tear_off = page_text("tm.tearOff");
  let row_index = NO_ROW;
  return (
    <div class="tm-rows">
      {shown.map((node, place) => {
        if (node.kind === "sep") return <div key={`sep-${place}`} class="ds-menu-sep" role="separator" />;
        row_index += 1;
        return (
          <PanelRow
            key={`${node.kind === "sub" ? `sub:${node.key}` : node.id}-${place}`}
            row={node}
            index={row_index}
            active={row_index === active}
            open={node.kind === "sub" && node.key === open_sub}
            tear_off={tear_off}
            onHover={hover.on_hover}
            onLeave={hover.on_leave}
            onActivate={(index, event) => activate(index, event)}
          />
        );
      })}
    </div>
  );
}
