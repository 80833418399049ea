// The App Store beta state of an app: groups, recent builds, and for a folder the writes that
// hand builds to testers.
import { useDataValue } from "../../../data/data_provider";
import { useRead, type ReadView } from "../../../data/read_hooks";
import { useWrite, type WriteHook } from "../../../data/write_hook";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { EmptyState } from "../../../ui/EmptyState";
import { Figure } from "../../../ui/Figure";
import { ErrorNotice, Notice } from "../../../ui/Notice";
import { ReadControl } from "../../../ui/ReadControl";
import { Skeleton } from "../../../ui/Skeleton";
import { UnusableNotice } from "../../../ui/UnusableNotice";
import type { TabProps } from "../../tab_props";
import { WriteButton } from "../../write/WriteButton";
import { BetaGroups } from "./BetaGroups";
import { RecentBuilds } from "./RecentBuilds";
import { TestersCard } from "./TestersCard";
import { on_app_store, read_testflight, testflight_figures, type TestFlightStatus } from "./testflight_rules";

function NotRead({ read }: { read: ReadView<TestFlightStatus> }) {
  if (read.loading) return <Skeleton lines={4} />;
  if (read.unusable) return <UnusableNotice />;
  return (
    <>
      <EmptyState
        kind="plane"
        title={page_text("tf.emptyTitle")}
        text={page_text("tf.emptyText")}
        actions={
          <button type="button" class="btn btn-primary" onClick={() => void read.refresh(true)}>
            {page_text("tf.read")}
          </button>
        }
      />
      {read.error && <ErrorNotice error={read.error} />}
    </>
  );
}

function Figures({ status, read }: { status: TestFlightStatus; read: ReadView<TestFlightStatus> }) {
  const figures = testflight_figures(status);
  return (
    <div class="tf-figures">
      <Figure label={page_text("tf.testersTitle")} value={figures.testers} sub={page_text("v2rel.tfInGroups", { count: figures.groups })} icon="users" />
      <Figure
        label={page_text("v2rel.tfGroups")}
        value={figures.groups}
        sub={page_text("v2rel.tfSplit", { internal: figures.internal, external: figures.external })}
        icon="layers"
      />
      <Figure label={page_text("tf.buildsTitle")} value={figures.builds} icon="package" />
      <Figure label={page_text("v2rel.tfUsable")} value={figures.usable} icon="plane" {...(figures.usable > 0 ? { tone: "ok" as const } : {})} />
      <ReadControl state={read} />
    </div>
  );
}

function MissingGroups({ names, hook }: { names: readonly string[]; hook: WriteHook | null }) {
  return (
    <Notice
      tone="warn"
      text={page_text("tf.missingGroups", { groups: names.join(", ") })}
      action={
        hook && (
          <WriteButton
            action={{ method: "apple.testflight_groups", args: {}, title: page_text("tf.groupsSync"), done: page_text("tf.groupsSynced") }}
            hook={hook}
            icon="plus"
            label={page_text("tf.groupsSync")}
            hint={page_text("tf.groupsSyncHint")}
          />
        )
      }
    />
  );
}

export function TestFlightTab({ app }: TabProps) {
  const data = useDataValue();
  const applies = on_app_store(app, data.statusFor(app));
  const read = useRead(app.target, "apple.testflight_status", { network: true, skip: !applies, shape: read_testflight });
  const folder_hook = useWrite(app.project?.id ?? null);
  if (!applies) {
    return (
      <Card>
        <EmptyState kind="plane" title={page_text("tf.noIos")} text={page_text("tf.noIosText")} />
      </Card>
    );
  }
  const status = read.data;
  if (status === null) return <NotRead read={read} />;
  // A store-only app is shown, never written: writes need the folder's config and keys.
  const hook = app.project ? folder_hook : null;
  const groups = status.groups ?? [];
  const missing = status.missingGroups ?? [];
  return (
    <div class="tf-tab">
      <Figures status={status} read={read} />
      {read.error && <ErrorNotice error={read.error} keep />}
      {missing.length > 0 && <MissingGroups names={missing} hook={hook} />}
      <BetaGroups groups={groups} />
      <RecentBuilds builds={status.builds ?? []} groups={groups} hook={hook} />
      {hook && groups.length > 0 && <TestersCard groups={groups} hook={hook} />}
    </div>
  );
}
