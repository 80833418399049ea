// The health tab: Google Play's vitals against its bad-behaviour thresholds and the App Store's
// diagnostics, read-only.
import { useRead, type ReadView } from "../../../data/read_hooks";
import { health_export } from "../../../exports/export_items";
import type { HealthData } from "../../../exports/health_report";
import { register_exports } from "../../../exports/register_exports";
import { page_clock } from "../../../lib/page_clock";
import { health_series, PLAY_THRESHOLDS } from "../../../lib/store_data/health";
import { is_error_part, part_data } from "../../../lib/store_data/read_part";
import { page_text } from "../../../texts/page_text";
import { EmptyState } from "../../../ui/EmptyState";
import { Icon } from "../../../ui/Icon";
import { ErrorNotice } from "../../../ui/Notice";
import { ReadControl } from "../../../ui/ReadControl";
import { Skeleton } from "../../../ui/Skeleton";
import { UnusableNotice } from "../../../ui/UnusableNotice";
import { useTintHue } from "../../../ui/tint_hue";
import type { TabProps } from "../../tab_props";
import { AppleHealth } from "./AppleHealth";
import { read_health, type PlayVitals, type TabHealth } from "./health_data";
import { launch_metric } from "./health_tiles";
import { LaunchTile } from "./LaunchTile";
import { PlayHealth } from "./PlayHealth";
import { RateTile } from "./RateTile";

function NotRead({ read }: { read: ReadView<TabHealth> }) {
  if (read.loading) return <Skeleton lines={5} block />;
  if (read.unusable) return <UnusableNotice />;
  return (
    <>
      <EmptyState
        kind="pulse"
        title={page_text("health.emptyTitle")}
        text={page_text("health.emptyText")}
        actions={
          <button type="button" class="btn btn-primary" onClick={() => void read.refresh(true)}>
            <Icon name="activity" />
            {page_text("health.read")}
          </button>
        }
      />
      {read.error && <ErrorNotice error={read.error} />}
    </>
  );
}

function Tiles({ health, now }: { health: TabHealth; now: number }) {
  const play: PlayVitals | null = is_error_part(health.play) ? null : part_data(health.play);
  const launch = launch_metric(part_data(health.apple)?.metrics);
  if (play === null && launch === null) return null;
  return (
    <div class="health-tiles">
      {play && (
        <>
          <RateTile
            title={page_text("health.crash")}
            series={health_series(play.crash, "userPerceivedCrashRate", PLAY_THRESHOLDS.crashRate)}
            now={now}
          />
          <RateTile
            title={page_text("health.anr")}
            series={health_series(play.anr, "userPerceivedAnrRate", PLAY_THRESHOLDS.anrRate)}
            now={now}
          />
        </>
      )}
      {launch && <LaunchTile metric={launch} />}
    </div>
  );
}

export function HealthTab({ app }: TabProps) {
  const read = useRead(app.target, "health", { network: true, shape: read_health });
  const now = page_clock.now();
  const hue = useTintHue(app.name, app.storeIcon);
  register_exports("health", [health_export(app.name, read.data as HealthData | null, now)]);
  const health = read.data;

  return (
    <div class="health-tab" style={{ "--tint-h": String(hue) }}>
      {health === null ? (
        <NotRead read={read} />
      ) : (
        <>
          <div class="tab-toolbar">
            <ReadControl state={read} now={now} />
          </div>
          <Tiles health={health} now={now} />
          <PlayHealth
            part={health.play}
            app={app.name}
            packageName={app.android?.app.id ?? null}
            target={app.target}
            now={now}
            retry={() => void read.refresh(true)}
            busy={read.loading}
          />
          <AppleHealth part={health.apple} app={app.name} target={app.target} now={now} />
        </>
      )}
    </div>
  );
}
