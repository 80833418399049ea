// The lists under the score: what blocks a submission, then warnings, then what passed.
import type { WriteHook } from "../../../data/write_hook";
import { page_text } from "../../../texts/page_text";
import { EmptyState } from "../../../ui/EmptyState";
import { CutList, drawn_rows, shared_rows } from "../../../ui/MoreRows";
import { Section } from "../../../ui/Section";
import { Skeleton } from "../../../ui/Skeleton";
import { FindingCard } from "./FindingCard";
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

/** One of the tab's lists, with the rows it may draw of the tab's shared screenful. */
export interface FindingListPartProps extends FindingListsProps {
  limit: number;
}

interface FindingListProps {
  /** The offline check's lines, drawn before the findings. */
  offline?: readonly string[];
  bad?: boolean;
  findings: readonly ReadinessFinding[];
  lists: FindingListPartProps;
}

/** The offline lines and the findings as one list, drawn up to the list's share with the rest counted. */
function FindingList({ offline = [], bad = false, findings, lists }: FindingListProps) {
  const [offline_rows, finding_rows] = shared_rows([offline.length, findings.length], lists.limit);
  const rows = [
    ...drawn_rows(offline, offline_rows).map((text, n) => <OfflineCard key={`offline#${n}`} text={text} bad={bad} />),
    ...drawn_rows(findings, finding_rows).map((finding, n) => (
      <ReadinessFindingCard key={`${finding.code ?? ""}#${n}`} finding={finding} project={lists.project} hook={lists.hook} after={lists.after} />
    )),
  ];
  return <CutList class="check-findings" rows={rows} total={offline.length + findings.length} limit={lists.limit} />;
}

export function FixFirst(props: FindingListPartProps) {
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

export function WarningList(props: FindingListPartProps) {
  const { score } = props;
  if (score.offlineWarnings.length + score.warnFindings.length === 0) return null;
  return (
    <Section title={page_text("v2ins.cWarnings")} icon="alert" sub={page_text("checks.offlineSub")}>
      <FindingList offline={score.offlineWarnings} findings={score.warnFindings} lists={props} />
    </Section>
  );
}

export function PassedList(props: FindingListPartProps) {
  const { score } = props;
  if (score.passedFindings.length === 0) return null;
  return (
    <details class="check-fold check-passed">
      <summary>{page_text("v2ins.cPassedN", { count: score.passedFindings.length })}</summary>
      <FindingList findings={score.passedFindings} lists={props} />
    </details>
  );
}
