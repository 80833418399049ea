import { useRef } from "preact/hooks";
import { useDataValue } from "../data/data_provider";
import type { AppRecord } from "../lib/app_record";
import { useAppMenus } from "../menus/use_app_menus";
import type { ContextMenuProps } from "../menus/use_context_menu";
import { page_text } from "../texts/page_text";
import { Icon } from "../ui/Icon";
import { window_slots } from "../ui/line_window";
import { child_elements, useLineWindow, type LineMetrics } from "../ui/use_line_window";
import { app_route, tabs_of } from "./app_route";
import { AppRow } from "./AppRow";
import { useNav } from "./nav_context";
import type { SideGroup, SideGroupId, SideRow } from "./side_groups";

const GROUP_NAMES: Readonly<Record<SideGroupId, string>> = {
  attention: "side.gAttention",
  progress: "side.gProgress",
  live: "side.gLive",
  draft: "side.gDraft",
  unread: "side.gUnread",
  ignored: "nav.ignored",
};

// A row of an icon and two lines of text, until one is drawn and measured.
const ROW_ESTIMATE: LineMetrics = { height: 44, perLine: 1, gap: 0 };

interface SideAppsProps {
  rows: readonly SideRow[];
  current: string | null;
  open(app: AppRecord): void;
  menu(app: AppRecord): ContextMenuProps;
}

/** A group's apps, drawn only in and near the side bar's view: a workspace can hold hundreds of them. */
function SideApps({ rows, current, open, menu }: SideAppsProps) {
  const data = useDataValue();
  const { listRef, parts, metrics, onFocusIn, onFocusOut } = useLineWindow<HTMLUListElement>({
    items: rows,
    estimate: ROW_ESTIMATE,
    measure: child_elements,
    itemOf: (element) => {
      const key = element.closest(".side-app")?.getAttribute("data-key");
      return rows.findIndex((row) => row.app.key === key);
    },
  });
  // Every app's menu is registered, drawn or not, so a pinned menu of a row scrolled away lives on.
  const menus = rows.map((row) => menu(row.app));
  return (
    <ul class="side-apps" ref={listRef} onFocusIn={onFocusIn} onFocusOut={onFocusOut}>
      {window_slots(parts, metrics.perLine, rows.length).map((slot) => {
        if (slot.kind === "gap") {
          return <li key={`\0gap${slot.line}`} class="line-gap" aria-hidden="true" style={{ height: `${slot.lines * metrics.height}px` }} />;
        }
        const row = rows[slot.index] as SideRow;
        return (
          <AppRow
            key={row.app.key}
            row={row}
            icon={data.iconFor(row.app)}
            current={row.app.key === current}
            onOpen={open}
            menu={menus[slot.index] as ContextMenuProps}
          />
        );
      })}
    </ul>
  );
}

interface SideGroupsProps {
  groups: readonly SideGroup[];
  onToggle: (group: SideGroupId) => void;
}

export function SideGroups({ groups, onToggle }: SideGroupsProps) {
  const data = useDataValue();
  const nav = useNav();
  const menu = useAppMenus();
  const current = nav.route.screen === "app" ? nav.route.appId : null;
  // One handler for every row, reading the route and data of the last render, so a memoised row
  // is drawn again only when its own app changes.
  const latest = useRef({ nav, data });
  latest.current = { nav, data };
  const open = useRef((app: AppRecord) => {
    const { nav: now, data: shown } = latest.current;
    now.go(app_route(now.route, app.key, tabs_of(app, shown.statusFor)));
  }).current;
  return (
    <>
      {groups.map((group) => {
        const heading = `side-group-${group.id}`;
        return (
          <section key={group.id} class="side-group" data-group={group.id} aria-labelledby={heading}>
            <button
              id={heading}
              type="button"
              class="side-group-head"
              aria-expanded={!group.collapsed}
              onClick={() => onToggle(group.id)}
            >
              <Icon name={group.collapsed ? "chevronRight" : "chevronDown"} size={12} />
              <span class="side-group-name">{page_text(GROUP_NAMES[group.id])}</span>
              {/* Apps, where the portfolio's figure of the same name counts the things they need. */}
              <span class="side-count" title={page_text("side.groupApps", { count: group.rows.length })}>
                <span aria-hidden="true">{group.rows.length}</span>
                <span class="visually-hidden">{page_text("side.groupApps", { count: group.rows.length })}</span>
              </span>
            </button>
            {!group.collapsed && <SideApps rows={group.rows} current={current} open={open} menu={menu} />}
          </section>
        );
      })}
    </>
  );
}
