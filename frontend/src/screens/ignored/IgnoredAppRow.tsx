// One ignored app: who it is, the stores it still shows, and the buttons that bring it back.
import { useDataValue } from "../../data/data_provider";
import { StoreMark } from "../../ui/StoreMark";
import type { AppRecord } from "../../lib/app_record";
import { app_menu } from "../../menus/app_menu";
import { useShowIgnored } from "../../menus/show_ignored";
import { useContextMenu } from "../../menus/use_context_menu";
import { useNav } from "../../shell/nav_context";
import { page_text } from "../../texts/page_text";
import { AppIcon } from "../../ui/AppIcon";
import { StoreOnlyTag } from "../../ui/Chip";
import { Icon } from "../../ui/Icon";
import { store_name } from "../../ui/store_name";
import { StudioMark } from "../../ui/StudioMark";
import { shown_sides } from "./ignored_lists";
import { app_restores, restore_app, type Restore } from "./restore_edits";

function restore_label(restore: Restore): string {
  return restore.kind === "app" ? page_text("ignored.restore") : page_text("app.unignoreSide", { store: store_name(restore.store) });
}

export function IgnoredAppRow({ app }: { app: AppRecord }) {
  const data = useDataValue();
  const nav = useNav();
  const attach = useContextMenu();
  const [, setShowIgnored] = useShowIgnored();
  const studio = data.studios.find((candidate) => candidate.id === app.studio) ?? null;
  // The menu is the one of a shown ignored app: this screen is where ignored apps are shown.
  const menu = attach(() => app_menu(app, data, nav, { showIgnored: true, setShowIgnored }), `app:${app.key}`);
  return (
    <li class="ig-row" {...menu}>
      <AppIcon name={app.name} image={data.iconFor(app)} class="ig-icon" />
      <div class="ig-names">
        <div class="ig-name">
          <strong>{app.name}</strong>
          {!app.project && <StoreOnlyTag />}
        </div>
        <div class="ig-line muted small">
          <StudioMark studio={studio} />
          <span>{studio?.name ?? page_text("studio.none")}</span>
          {shown_sides(app, data.statusFor(app)).map(({ store, id }) => (
            <span key={store} class="ig-side">
              <StoreMark store={store} />
              <code class="mono-id">{id}</code>
            </span>
          ))}
        </div>
      </div>
      <div class="ig-actions">
        {app_restores(app).map((restore) => (
          <button
            key={restore.kind === "app" ? "app" : restore.store}
            type="button"
            class="btn"
            onClick={() => void data.updateOverrides((overrides) => restore_app(overrides, app, restore))}
          >
            <Icon name="eye" />
            {restore_label(restore)}
          </button>
        ))}
      </div>
    </li>
  );
}
