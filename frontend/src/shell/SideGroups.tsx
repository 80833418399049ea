import { useDataValue } from "../data/data_provider";
import { app_menu } from "../menus/app_menu";
import { useShowIgnored } from "../menus/show_ignored";
import { useContextMenu } from "../menus/use_context_menu";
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
  const menu = useContextMenu();
  const [showIgnored, setShowIgnored] = useShowIgnored();
  const current = nav.route.screen === "app" ? nav.route.appId : null;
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
                    onOpen={() => nav.go(app_route(nav.route, row.app.key, tabs_of(row.app, data.statusFor)))}
                    menu={menu(() => app_menu(row.app, data, nav, { showIgnored, setShowIgnored }), `app:${row.app.key}`)}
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
