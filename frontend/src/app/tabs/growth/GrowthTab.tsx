// The growth tab: store traffic with the listing changes that move it, the ASO audit, and the
// store experiments (the App Store's product page tests, Google Play's pointer to its console).
import { useDataValue } from "../../../data/data_provider";
import { useRead } from "../../../data/read_hooks";
import { useWrite } from "../../../data/write_hook";
import { analytics_export } from "../../../exports/export_items";
import { register_exports } from "../../../exports/register_exports";
import { play_app_link } from "../../../lib/console_links";
import { page_clock } from "../../../lib/page_clock";
import { useNav } from "../../../shell/nav_context";
import { page_text } from "../../../texts/page_text";
import { Skeleton } from "../../../ui/Skeleton";
import type { TabProps } from "../../tab_props";
import { AnalyticsCard } from "./AnalyticsCard";
import { needs_play_bucket, offered_stores, store_sides, type GrowthSummary } from "./analytics_view";
import { AsoCard } from "./AsoCard";
import { read_analytics, read_aso, read_ppo } from "./growth_data";
import { PlayExperimentsCard } from "./PlayExperimentsCard";
import { PpoCard } from "./PpoCard";

const NO_VARIANTS: readonly string[] = [];

export function GrowthTab({ app }: TabProps) {
  const data = useDataValue();
  const nav = useNav();
  const status = data.statusFor(app);
  const summary = (status?.summary ?? null) as GrowthSummary | null;
  const folder = app.project !== null;
  const sides = store_sides(app, summary);
  const waiting = folder && summary === null;
  const analytics = useRead(app.target, "analytics.compare", { skip: waiting || !folder, shape: read_analytics });
  const aso = useRead(app.target, "aso.audit", { skip: waiting || !folder || !(sides.apple || sides.play), shape: read_aso });
  const ppo = useRead(app.target, "apple.ppo_status", { network: true, skip: waiting || !sides.apple, shape: read_ppo });
  const hook = useWrite(app.project?.id ?? null);
  register_exports("growth", folder ? [analytics_export(app.name, analytics.data, page_clock.now())] : []);
  // The folder's summary says which stores and variants it has; without it nothing can be placed.
  if (waiting) return <Skeleton lines={6} block />;

  const play_account = data.accounts.find((account) => account.id === (app.project?.playAccount ?? app.android?.account));
  const variants = summary?.variants ?? NO_VARIANTS;
  return (
    <div class="gr-tab">
      {folder && (
        <AnalyticsCard
          read={analytics}
          hook={hook}
          sides={sides}
          stores={offered_stores(sides, analytics.data)}
          bucketHint={needs_play_bucket(sides, summary) ? page_text("gr.noBucket") : null}
        />
      )}
      {folder && (sides.apple || sides.play) && <AsoCard read={aso} />}
      {(sides.apple || sides.play) && (
        <div class="gr-experiments">
          {sides.apple && <PpoCard read={ppo} hook={folder ? hook : null} variants={variants} appleAppId={summary?.apple?.appId ?? app.ios?.app.id ?? null} />}
          {sides.play && (
            <PlayExperimentsCard
              consoleUrl={play_app_link(data.liveFor(app) ?? status, play_account ?? null)}
              showRenders={folder ? () => nav.go({ screen: "app", appId: app.key, tab: "art" }) : null}
            />
          )}
        </div>
      )}
    </div>
  );
}
