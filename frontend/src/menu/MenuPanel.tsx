import type { JSX } from "preact";
import { useCallback, useEffect, useLayoutEffect, useRef, useState } from "preact/hooks";
import { page_locale, page_text } from "../texts/page_text";
import { is_actionable, panel_title } from "./menu_rows";
import type { MenuNode, PanelHost } from "./panel_host";
import { back_step, escape_step, hover_plan, is_pin_click, panel_key, type PointerPress } from "./panel_input";
import { panel_content, with_filter, with_tree, with_typed, type PanelView } from "./panel_view";
import { PanelHeader } from "./PanelHeader";
import { PanelRow, row_element_id } from "./PanelRow";
import { first_row, last_row, NO_ROW, step_row } from "./row_steps";
import { usePanelState } from "./use_panel_state";
import { useSizeReport } from "./use_size_report";

const NO_PATH: readonly string[] = [];

function drop_last_char(text: string): string {
  return Array.from(text).slice(0, -1).join("");
}

export function MenuPanel({ host }: { host: PanelHost }) {
  const locale = page_locale();
  const [view, set_view] = useState<PanelView>({ tree: [], filter: "", active: NO_ROW });
  const [open_sub, set_open_sub] = useState<string | null>(null);
  const path = useRef(NO_PATH);
  const open_sub_now = useRef<string | null>(null);
  const hover_timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const hovered = useRef(NO_ROW);
  const panel = useRef<HTMLDivElement>(null);

  const on_tree = useCallback((tree: MenuNode[]) => set_view((now) => with_tree(now, tree, path.current, locale)), [locale]);
  const { state, pinned, focus_requests } = usePanelState(host, on_tree);
  if (state) path.current = state.path;
  useSizeReport(host, panel, state !== null);

  const remember_open_sub = (key: string | null) => {
    open_sub_now.current = key;
    set_open_sub(key);
  };

  const content = panel_content(view.tree, path.current, view.filter, locale);
  const { rows } = content;
  const has_parent = (state?.hasParent ?? false) && !pinned;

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
    remember_open_sub(null);
    panel.current?.focus({ preventScroll: true });
  }, [focus_requests]);

  useEffect(() => () => clearTimeout(hover_timer.current), []);

  const row_top = (index: number): number => {
    const element = panel.current?.querySelector(`[data-i="${index}"]`);
    return element ? element.getBoundingClientRect().top + window.scrollY : 0;
  };

  const open_sub_at = (key: string, index: number, focus: boolean) => {
    remember_open_sub(key);
    host.open_sub(key, row_top(index), focus);
  };

  const activate = (index: number, pointer: PointerPress | null) => {
    const row = rows[index];
    if (!row || !is_actionable(row)) return;
    if (row.kind === "item") {
      host.select(row.id);
    } else if (pointer && is_pin_click(pointer)) {
      // Tearing off closes this panel's open sub-panel on the host's side.
      remember_open_sub(null);
      host.pin_sub(row.key, row_top(index));
    } else {
      open_sub_at(row.key, index, pointer === null);
    }
  };

  const back = () => {
    const step = back_step(has_parent, pinned);
    if (step === "close-to-parent") host.close(true);
    else if (step === "dismiss") host.dismiss();
  };

  const set_active = (active: number) => set_view((now) => ({ ...now, active }));

  const on_key = (event: JSX.TargetedKeyboardEvent<HTMLDivElement>) => {
    // The header's buttons answer Enter and Space themselves.
    if ((event.target as Element).closest("button") && (event.key === "Enter" || event.key === " ")) return;
    const key = panel_key(event);
    if (!key) return;
    event.preventDefault();
    event.stopPropagation();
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
        if (view.active >= 0) activate(view.active, null);
        break;
      case "open":
        if (active_row?.kind === "sub") open_sub_at(active_row.key, view.active, true);
        break;
      case "left":
        if (has_parent) host.close(true);
        break;
      case "escape": {
        const step = escape_step(view.filter, pinned);
        if (step === "clear-filter") set_view((now) => with_filter(now, "", path.current, locale));
        else if (step === "close") host.close(false);
        else back();
        break;
      }
      case "erase":
        set_view((now) => with_filter(now, drop_last_char(now.filter), path.current, locale));
        break;
      case "type":
        set_view((now) => with_typed(now, key.char, path.current, locale));
        break;
    }
  };

  const on_hover = (index: number) => {
    const row = rows[index];
    if (!row) return;
    const entering = hovered.current !== index;
    hovered.current = index;
    if (view.active !== index) set_active(is_actionable(row) ? index : NO_ROW);
    if (!entering) return;
    clearTimeout(hover_timer.current);
    const plan = hover_plan(row.kind === "sub" ? row.key : null, open_sub_now.current);
    if (!plan) return;
    hover_timer.current = setTimeout(() => {
      if (plan.kind === "open") {
        // A click during the pause may have opened it already.
        if (open_sub_now.current !== plan.key) open_sub_at(plan.key, index, false);
      } else {
        remember_open_sub(null);
        host.close_subs();
      }
    }, plan.delay);
  };

  const on_leave = (index: number) => {
    if (hovered.current === index) hovered.current = NO_ROW;
  };

  if (!state) return null;

  const brand = page_text("tm.title");
  const title = panel_title(content.level, state.path, brand);
  const tear_off = page_text("tm.tearOff");
  let row_index = NO_ROW;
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
        <div class="tm-rows">
          {content.shown.map((node, place) => {
            if (node.kind === "sep") return <div key={`sep-${place}`} class="ds-menu-sep" role="separator" />;
            row_index += 1;
            return (
              <PanelRow
                key={`${node.kind === "sub" ? `sub:${node.key}` : node.id}-${place}`}
                row={node}
                index={row_index}
                active={row_index === view.active}
                open={node.kind === "sub" && node.key === open_sub}
                tear_off={tear_off}
                onHover={on_hover}
                onLeave={on_leave}
                onActivate={(index, event) => activate(index, event)}
              />
            );
          })}
        </div>
      )}
    </div>
  );
}
