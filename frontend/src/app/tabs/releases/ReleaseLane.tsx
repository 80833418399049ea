// One store's lane of a version train: where the version stands on the five stages from build to
// rollout, or why the store has no stage for it, with the rollout's share and controls.
import { clsx } from "clsx";
import { useDataValue } from "../../../data/data_provider";
import type { WriteHook } from "../../../data/write_hook";
import type { AppRecord } from "../../../lib/app_record";
import { console_link } from "../../../lib/console_links";
import { display_cut } from "../../../lib/display_cut";
import type { PortfolioApp } from "../../../lib/portfolio_app";
import type { ReleaseEntry } from "../../../lib/release_model";
import { STAGES, stage_text, type ReleaseProgress } from "../../../lib/release_progress";
import { StoreMark } from "../../../ui/StoreMark";
import { version_menu_items } from "../../../menus/version_menu";
import { useContextMenu } from "../../../menus/use_context_menu";
import { page_text } from "../../../texts/page_text";
import { Icon } from "../../../ui/Icon";
import { Notice } from "../../../ui/Notice";
import { PhaseChip } from "../../../ui/PhaseChip";
import { RoundMeter } from "../../../ui/RoundMeter";
import { store_name } from "../../../ui/store_name";
import { gap_line, publish_hint, rollout_circle, stage_caption, stop_reason } from "./lane_model";
import { RolloutControl } from "./RolloutControl";
import { LinkOut } from "../submission/LinkOut";

export interface ReleaseLaneProps {
  app: AppRecord;
  live: PortfolioApp;
  progress: ReleaseProgress;
  /** The train's version. */
  version: string;
  entries: readonly ReleaseEntry[];
  /** The write hook of the app folder; none for a store-only app, which gets no controls. */
  hook: WriteHook | null;
}

function Stages({ progress }: { progress: ReleaseProgress }) {
  const caption = stage_caption(progress);
  return (
    <ol class="lane-stages" aria-label={page_text("v2rel.stages", { store: store_name(progress.store) })}>
      {STAGES.map((stage, index) => {
        const current = index === progress.at;
        return (
          <li key={stage} class={clsx("lane-stage", index < progress.at && "done", current && ["current", `tone-${progress.tone}`])} aria-current={current ? "step" : undefined}>
            <span class="lane-dot" aria-hidden="true">
              {index < progress.at ? <Icon name="check" size={12} /> : index + 1}
            </span>
            <span class="lane-stage-name">{stage_text(stage)}</span>
            {current && caption && <span class="lane-caption">{caption}</span>}
          </li>
        );
      })}
    </ol>
  );
}

function Circle({ progress }: { progress: ReleaseProgress }) {
  const circle = rollout_circle(progress);
  if (!circle) return null;
  return (
    <div class={clsx("lane-rollout", `tone-${circle.tone}`)}>
      <span class="lane-rollout-pct">{circle.percent}</span>
      <span class="lane-rollout-text">{circle.text}</span>
      <span class="lane-rollout-of muted">{page_text("v2rel.ofUsers")}</span>
      <RoundMeter value={circle.share} tone={circle.tone} label={page_text("tl.rolloutAria")} />
    </div>
  );
}

function PublishHint({ live }: { live: PortfolioApp }) {
  const android = live.app?.platforms?.android;
  const url = console_link("play.publishing", { playDeveloperId: android?.developerId ?? null, playAppId: android?.appId ?? null });
  return <Notice tone="info" text={page_text("roll.publishReady")} action={url ? <LinkOut url={url} label={page_text("roll.publishOpen")} /> : undefined} />;
}

export function ReleaseLane({ app, live, progress, version, entries, hook }: ReleaseLaneProps) {
  const data = useDataValue();
  const attach = useContextMenu();
  const release = progress.release;
  const reason = stop_reason(release);
  const gap = progress.at < 0 ? gap_line(progress.store, version, entries, Boolean(live.storeErrors?.[progress.store])) : null;
  const shown_version = gap ? gap.version : `${release?.version || version}${release?.build !== undefined && release?.build !== null && release.build !== "" ? ` (${release.build})` : ""}`;
  const menu = attach(() => version_menu_items(data, app, progress.store, release?.version ?? version, release?.build), `lane:${progress.store}:${version}`);
  return (
    <div class={clsx("lane", `tone-${progress.tone}`)} data-store={progress.store} onContextMenu={menu.onContextMenu}>
      <div class="lane-head">
        <StoreMark store={progress.store} />
        <span class="lane-store">{store_name(progress.store)}</span>
        {shown_version && <span class="lane-version mono-id">{shown_version}</span>}
        {release && (
          <span class={progress.tone === "bad" ? "chip-solid" : undefined}>
            <PhaseChip release={release} />
          </span>
        )}
      </div>
      {gap ? <p class="lane-gap muted">{gap.text}</p> : <Stages progress={progress} />}
      {reason && <p class="lane-reason">{display_cut(reason)}</p>}
      <Circle progress={progress} />
      {publish_hint(release) && <PublishHint live={live} />}
      {hook && <RolloutControl release={release} hook={hook} />}
    </div>
  );
}
