// The lists under the score: what blocks a submission, then warnings, then what passed.
import { useMemo } from "preact/hooks";
import type { WriteHook } from "../../../data/write_hook";
import { page_text } from "../../../texts/page_text";
import { EmptyState } from "../../../ui/EmptyState";
import { LongList } from "../../../ui/LongList";
import { Section } from "../../../ui/Section";
import { Skeleton } from "../../../ui/Skeleton";
import { FindingCard } from "./FindingCard";
import { FindingFold } from "./FindingFold";
import { ReadinessFindingCard } from "./ReadinessFindingCard";
import type { ReadinessFinding, ReadinessScore } from "./readiness_score";

export interface FindingListsProps {
  score: ReadinessScore;
  project: string;
  hook: WriteHook;
  reading: boolean;
  after: () => void;
}

function OfflineCard({ text, bad }: { text: string; bad: boolean }) {
  return (
    <FindingCard
      tone={bad ? "bad" : "warn"}
      title={text}
      chips={<span class="check-kind">{page_text(bad ? "checks.problem" : "checks.warning")}</span>}
    />
  );
}

interface FindingListProps {
  /** The offline check's lines, listed before the findings. */
  offline?: readonly string[];
  bad?: boolean;
  findings: readonly ReadinessFinding[];
  lists: FindingListsProps;
}

const NO_LINES: readonly string[] = [];

type Listed = { kind: "offline"; text: string } | { kind: "finding"; finding: ReadinessFinding };

/** The offline lines and the findings as one list, drawn in and near the view. */
function FindingList({ offline = NO_LINES, bad = false, findings, lists }: FindingListProps) {
  const items = useMemo<Listed[]>(
    () => [...offline.map((text) => ({ kind: "offline" as const, text })), ...findings.map((finding) => ({ kind: "finding" as const, finding }))],
    [offline, findings],
  );
  return (
    <LongList
      class="check-findings"
      grid
      items={items}
      item={(listed, n) =>
        listed.kind === "offline" ? (
          <OfflineCard key={`offline#${n}`} text={listed.text} bad={bad} />
        ) : (
          <ReadinessFindingCard key={`${listed.finding.code ?? ""}#${n}`} finding={listed.finding} project={lists.project} hook={lists.hook} after={lists.after} />
        )
      }
    />
  );
}

export function FixFirst(props: FindingListsProps) {
  const { score, reading } = props;
  const has_any = score.offlineBlockers.length + score.blockerFindings.length > 0;
  return (
    <Section title={page_text("v2ins.cFixFirst")} icon="alertCircle" sub={`${page_text("checks.offline")} · ${page_text("checks.validate")}`}>
      {has_any && <FindingList offline={score.offlineBlockers} bad findings={score.blockerFindings} lists={props} />}
      {!score.answered &&
        (reading ? (
          <Skeleton lines={2} />
        ) : (
          <EmptyState kind="shield" compact title={page_text("checks.validateEmpty")} text={page_text("checks.validateEmptyText")} />
        ))}
      {score.answered && !has_any && <EmptyState kind="shield" compact title={page_text("checks.ready")} text={page_text("checks.readyText")} />}
    </Section>
  );
}

export function WarningList(props: FindingListsProps) {
  const { score } = props;
  if (score.offlineWarnings.length + score.warnFindings.length === 0) return null;
  return (
    <Section title={page_text("v2ins.cWarnings")} icon="alert" sub={page_text("checks.offlineSub")}>
      <FindingList offline={score.offlineWarnings} findings={score.warnFindings} lists={props} />
    </Section>
  );
}

export function PassedList(props: FindingListsProps) {
  const { score } = props;
  if (score.passedFindings.length === 0) return null;
  return (
    <FindingFold class="check-passed" summary={page_text("v2ins.cPassedN", { count: score.passedFindings.length })}>
      <FindingList findings={score.passedFindings} lists={props} />
    </FindingFold>
  );
}
