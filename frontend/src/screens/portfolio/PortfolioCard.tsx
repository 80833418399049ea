import { memo } from "../../ui/memo";
import { name_hue } from "../../lib/names";
import type { ContextMenuProps } from "../../menus/use_context_menu";
import { page_text } from "../../texts/page_text";
import { AppIcon } from "../../ui/AppIcon";
import { call_to_action } from "../../ui/call_to_action";
import { CallToActionButton } from "../../ui/CallToActionButton";
import { StoreOnlyTag } from "../../ui/Chip";
import { Pipeline } from "../../ui/Pipeline";
import { CardStrip } from "./CardStrip";
import { crash_line } from "./crash_line";
import { CrashRate } from "./CrashRate";
import { live_releases } from "../../lib/live_releases";
import { next_version_text } from "./next_version";
import type { CachedHealth } from "../../data/saved_health";
import type { PortfolioRow } from "./portfolio_row";
import { has_store_side, shown_name, store_id } from "./row_identity";
import type { AppActions } from "./use_app_actions";

export interface PortfolioCardProps {
  row: PortfolioRow;
  icon: string | null;
  health: CachedHealth | null;
  actions: AppActions;
  menu: ContextMenuProps;
}

/** Drawn again only when one of its props changes: its row keeps its identity while the app's data does. */
export const PortfolioCard = memo(function PortfolioCard({ row, icon, health, actions, menu }: PortfolioCardProps) {
  const { app } = row;
  const onOpen = (tab: string) => actions.open(app, tab);
  const name = shown_name(row);
  const id = store_id(row);
  const releases = live_releases(row.l);
  const next = next_version_text(row);
  const action = call_to_action({
    attention: row.att,
    releases,
    hasFolder: app.project !== null,
    folderMissing: app.project?.missing === true,
    nextVersion: row.l?.release?.next?.version,
  });
  return (
    <article class="pf-card" data-key={app.key} style={{ "--tint-h": String(name_hue(name)) }} aria-label={name} {...menu}>
      <CardStrip row={row} name={name} icon={icon} />
      <div class="pf-card-head">
        <AppIcon name={name} image={icon} class="pf-card-icon" />
        <div class="pf-card-names">
          <button type="button" class="pf-card-name" onClick={() => onOpen("releases")}>
            {name}
          </button>
          <div class="pf-card-id">
            {id && <code class="mono-id">{id}</code>}
            {!app.project && <StoreOnlyTag />}
          </div>
        </div>
        <span class="pf-card-next">
          <span class="muted">{page_text("pf.next")}</span> {next}
        </span>
      </div>
      <Pipeline releases={releases} stores={{ ios: has_store_side(row, "ios"), android: has_store_side(row, "android") }} />
      <div class="pf-card-foot">
        <CrashRate line={crash_line(row, health)} />
        <CallToActionButton action={action} onOpen={(chosen) => (chosen.locate ? actions.locate(app) : onOpen(chosen.tab))} />
      </div>
    </article>
  );
});
