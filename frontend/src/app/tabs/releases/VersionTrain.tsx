// One version on both stores: its title and a lane per store.
import type { WriteHook } from "../../../data/write_hook";
import type { AppRecord } from "../../../lib/app_record";
import { format_date } from "../../../lib/format";
import type { PortfolioApp } from "../../../lib/portfolio_app";
import type { ReleaseEntry, VersionTrain as Train } from "../../../lib/release_model";
import { release_progress_pair, type TestFlightStatus } from "../../../lib/release_progress";
import type { ReadPart } from "../../../lib/store_data/read_part";
import { page_text } from "../../../texts/page_text";
import { Chip } from "../../../ui/Chip";
import { train_head, type TrainKind } from "./lane_model";
import { ReleaseLane } from "./ReleaseLane";

export interface VersionTrainProps {
  kind: TrainKind;
  train: Train;
  app: AppRecord;
  live: PortfolioApp;
  entries: readonly ReleaseEntry[];
  testflight: ReadPart<TestFlightStatus>;
  hook: WriteHook | null;
}

export function VersionTrain({ kind, train, app, live, entries, testflight, hook }: VersionTrainProps) {
  const head = train_head(kind, train, entries);
  const lanes = release_progress_pair(train, testflight);
  const created = train.ios?.date;
  return (
    <section class="train" data-train={kind} aria-label={`${head.title} ${head.version}`}>
      <div class="train-head">
        <span class="train-eyebrow muted">{page_text("v2rel.version")}</span>
        <span class="train-version">{head.version}</span>
        <span class={head.solid ? "chip-solid" : undefined}>
          <Chip tone={head.tone} text={head.title} />
        </span>
        {created && <span class="train-created muted">{page_text("tl.created", { date: format_date(created) })}</span>}
      </div>
      <div class="train-lanes">
        {[lanes.ios, lanes.android].map((progress) => (
          <ReleaseLane key={progress.store} app={app} live={live} progress={progress} version={train.version} entries={entries} hook={hook} />
        ))}
      </div>
    </section>
  );
}
