import { useDataValue } from "../data/data_provider";
import { useShowIgnored } from "../menus/show_ignored";
import { page_text } from "../texts/page_text";
import { Icon } from "../ui/Icon";
import { useNav } from "./nav_context";
import { SideBrand } from "./SideBrand";
import { SideFoot } from "./SideFoot";
import type { SideGroup, SideGroupId, StudioFilter } from "./side_groups";
import { SideGroups } from "./SideGroups";
import { StudioFilterBar } from "./StudioFilterBar";
import { WorkspaceButtons } from "./WorkspaceButtons";

interface SideBarProps {
  groups: readonly SideGroup[];
  filter: StudioFilter;
  onFilter: (filter: StudioFilter) => void;
  onToggleGroup: (group: SideGroupId) => void;
}

export function SideBar({ groups, filter, onFilter, onToggleGroup }: SideBarProps) {
  const data = useDataValue();
  const nav = useNav();
  const [showIgnored, setShowIgnored] = useShowIgnored();
  const ignored_apps = data.apps.filter((app) => app.ignored).length;
  const listed = data.apps.length - ignored_apps;
  const ignored_accounts = data.overrides.ignored.filter((entry) => entry.startsWith("account:")).length;
  return (
    <aside class="side" aria-label={page_text("nav.sections")}>
      <SideBrand debug={data.info?.debug === true} onPalette={nav.openPalette} />
      <div class="side-apps-head">
        <h2 class="side-heading">
          {page_text("nav.appsLabel")} <span class="side-count">{listed}</span>
        </h2>
        <button
          type="button"
          class="btn-icon side-add"
          aria-label={page_text("action.addFolder")}
          title={page_text("action.addFolder")}
          onClick={() => nav.go({ screen: "apps" })}
        >
          <Icon name="plus" />
        </button>
      </div>
      {data.studios.length > 1 && <StudioFilterBar studios={data.studios} filter={filter} onChange={onFilter} />}
      <div class="side-list">
        <SideGroups groups={groups} onToggle={onToggleGroup} />
        {listed === 0 && !showIgnored && <p class="side-empty muted">{page_text("nav.noApps")}</p>}
        {ignored_apps > 0 && (
          <button type="button" class="side-ignored-toggle" onClick={() => setShowIgnored(!showIgnored)}>
            <Icon name={showIgnored ? "eye" : "eyeOff"} />
            {page_text(showIgnored ? "ignored.hide" : "ignored.show", { count: ignored_apps })}
          </button>
        )}
      </div>
      <WorkspaceButtons counts={{ accounts: data.accounts.length, ignored: ignored_apps + ignored_accounts }} />
      <SideFoot />
    </aside>
  );
}
