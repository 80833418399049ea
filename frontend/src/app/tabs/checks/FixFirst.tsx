// The lists under the score: what blocks a submission, then warnings, then what passed.
import type { WriteHook } from "../../../data/write_hook";
import { page_text } from "../../../texts/page_text";
import { EmptyState } from "../../../ui/EmptyState";
import { drawn_rows, DRAWN_ROWS, MoreRows } from "../../../ui/MoreRows";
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

interface FindingListProps {
  /** The offline check's lines, drawn before the findings. */
  offline?: readonly string[];
  bad?: boolean;
  findings: readonly ReadinessFinding[];
  lists: FindingListsProps;
}

/** The offline lines and the findings as one list, drawn a screenful at most with the rest counted. */
function FindingList({ offline = [], bad = false, findings, lists }: FindingListProps) {
  const shown_offline = drawn_rows(offline);
  const shown_findings = drawn_rows(findings, DRAWN_ROWS - shown_offline.length);
  return (
    <>
      <ul class="check-findings">
        {shown_offline.map((text, n) => (
          <OfflineCard key={`offline#${n}`} text={text} bad={bad} />
        ))}
        {shown_findings.map((finding, n) => (
          <ReadinessFindingCard key={`${finding.code ?? ""}#${n}`} finding={finding} project={lists.project} hook={lists.hook} after={lists.after} />
        ))}
      </ul>
      <MoreRows total={offline.length + findings.length} />
    </>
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
    <details class="check-fold check-passed">
      <summary>{page_text("v2ins.cPassedN", { count: score.passedFindings.length })}</summary>
      <FindingList findings={score.passedFindings} lists={props} />
    </details>
  );
}
