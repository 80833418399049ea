// The App Store's product page tests: read-only for a store-only app, with new tests, uploads and
// the owner's start and stop for an app folder.
import type { ReadView } from "../../../data/read_hooks";
import type { WriteHook } from "../../../data/write_hook";
import { format_ago } from "../../../lib/format";
import { asc_app_link } from "../../../lib/console_links";
import { page_clock } from "../../../lib/page_clock";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { EmptyState } from "../../../ui/EmptyState";
import { ErrorNotice } from "../../../ui/Notice";
import { ReadControl } from "../../../ui/ReadControl";
import { Skeleton } from "../../../ui/Skeleton";
import { StoreMark } from "../../../ui/StoreMark";
import { UnusableNotice } from "../../../ui/UnusableNotice";
import { memo } from "../../../ui/memo";
import { LinkOut } from "../submission/LinkOut";
import type { PpoStatus } from "./growth_data";
import { PpoNewTest } from "./PpoNewTest";
import { PpoTable } from "./PpoTable";
import { editable_test } from "./ppo_rules";

export interface PpoCardProps {
  read: ReadView<PpoStatus>;
  /** The app folder's write hook; null for a store-only app. */
  hook: WriteHook | null;
  variants: readonly string[];
  appleAppId: string | null;
}

function Sub({ at }: { at: string | null }) {
  return (
    <span class="gr-ppo-sub">
      <StoreMark store="ios" />
      {at ? format_ago(at, page_clock.now()) : page_text("gr.ppoSub")}
    </span>
  );
}

// Thousands of tests are not drawn again at every step of another read.
const Tests = memo(function Tests({ status, hook, variants }: { status: PpoStatus; hook: WriteHook | null; variants: readonly string[] }) {
  const tests = status.tests ?? [];
  if (tests.length === 0) {
    return <EmptyState kind="pulse" title={page_text("gr.ppoNone")} text={page_text(variants.length > 0 ? "gr.ppoNoneText" : "gr.ppoNoVariants")} compact />;
  }
  return <PpoTable tests={tests} hook={hook} />;
});

export function PpoCard({ read, hook, variants, appleAppId }: PpoCardProps) {
  const status = read.data;
  return (
    <Card
      title={page_text("gr.ppo")}
      icon="flask"
      sub={<Sub at={read.at} />}
      actions={
        <>
          <LinkOut url={asc_app_link(appleAppId)} label={page_text("gr.results")} />
          <ReadControl state={read} label={page_text("gr.ppoRead")} />
        </>
      }
      foot={<p class="card-foot muted small">{page_text(hook ? "gr.ppoNote" : "gr.ppoStoreOnly")}</p>}
    >
      {status === null ? (
        read.loading ? (
          <Skeleton lines={3} block />
        ) : read.unusable ? (
          <UnusableNotice />
        ) : (
          <>
            <EmptyState kind="pulse" title={page_text("gr.ppoNotRead")} text={page_text("gr.ppoNotReadText")} compact />
            {read.error && <ErrorNotice error={read.error} />}
          </>
        )
      ) : (
        <>
          {read.error && <ErrorNotice error={read.error} keep />}
          <Tests status={status} hook={hook} variants={variants} />
        </>
      )}
      {hook && <PpoNewTest variants={variants} editable={editable_test(status?.tests ?? [])} hook={hook} />}
    </Card>
  );
}
