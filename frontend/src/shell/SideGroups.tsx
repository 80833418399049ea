import { useRef } from "preact/hooks";
import { useDataValue } from "../data/data_provider";
import type { AppRecord } from "../lib/app_record";
import { useAppMenus } from "../menus/use_app_menus";
import { page_text } from "../texts/page_text";
import { Icon } from "../ui/Icon";
import { app_route, tabs_of } from "./app_route";
import { AppRow } from "./AppRow";
import { useNav } from "./nav_context";
import type { SideGroup, SideGroupId } from "./side_groups";

const GROUP_NAMES: Readonly<Record<SideGroupId, string>> = {
  attention: "side.gAttention",
  progress: "side.gProgress",
  live: "side.gLive",
  draft: "side.gDraft",
  ignored: "nav.ignored",
};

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
              <span class="side-count">{group.rows.length}</span>
            </button>
            {!group.collapsed && (
              <ul class="side-apps">
                {group.rows.map((row) => (
                  <AppRow
                    key={row.app.key}
                    row={row}
                    icon={data.iconFor(row.app)}
                    current={row.app.key === current}
                    onOpen={open}
                    menu={menu(row.app)}
                  />
                ))}
              </ul>
            )}
          </section>
        );
      })}
    </>
  );
}
