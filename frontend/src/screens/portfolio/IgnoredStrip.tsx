// The apps the user ignored, behind one link: each can be opened or brought back.
import { useDataValue } from "../../data/data_provider";
import type { AppRecord } from "../../lib/app_record";
import { set_ignored } from "../../lib/override_edits";
import { app_menu } from "../../menus/app_menu";
import { useShowIgnored } from "../../menus/show_ignored";
import { useContextMenu } from "../../menus/use_context_menu";
import { useNav } from "../../shell/nav_context";
import { page_text } from "../../texts/page_text";
import { Icon } from "../../ui/Icon";

function IgnoredApp({ app }: { app: AppRecord }) {
  const data = useDataValue();
  const nav = useNav();
  const menu = useContextMenu();
  const [showIgnored, setShowIgnored] = useShowIgnored();
  const restore = () => void data.updateOverrides((overrides) => set_ignored(overrides, app.ignoreKeys, false));
  return (
    <li>
      <button
        type="button"
        class="link-btn"
        onClick={() => nav.go({ screen: "app", appId: app.key, tab: "releases" })}
        {...menu(() => app_menu(app, data, nav, { showIgnored, setShowIgnored }), `app:${app.key}`)}
      >
        {app.name}
      </button>
      <button type="button" class="btn btn-ghost" onClick={restore}>
        <Icon name="eye" />
        {page_text("ignored.restore")}
      </button>
    </li>
  );
}

export function IgnoredStrip({ apps }: { apps: readonly AppRecord[] }) {
  const [showIgnored, setShowIgnored] = useShowIgnored();
  if (apps.length === 0) return null;
  return (
    <div class="pf-ignored">
      <button type="button" class="link-btn" aria-expanded={showIgnored} onClick={() => setShowIgnored(!showIgnored)}>
        <Icon name={showIgnored ? "eye" : "eyeOff"} />
        {page_text(showIgnored ? "ignored.hide" : "ignored.show", { count: apps.length })}
      </button>
      {showIgnored && (
        <ul class="pf-ignored-list">
          {apps.map((app) => (
            <IgnoredApp key={app.key} app={app} />
          ))}
        </ul>
      )}
    </div>
  );
}
