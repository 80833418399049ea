// The lists under the score: what blocks a submission, then warnings, then what passed.
import type { WriteHook } from "../../../data/write_hook";
import { page_text } from "../../../texts/page_text";
import { EmptyState } from "../../../ui/EmptyState";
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

function Findings({ findings, lists }: { findings: readonly ReadinessFinding[]; lists: FindingListsProps }) {
  return (
    <>
      {findings.map((finding, n) => (
        <ReadinessFindingCard key={`${finding.code ?? ""}#${n}`} finding={finding} project={lists.project} hook={lists.hook} after={lists.after} />
      ))}
    </>
  );
}

export function FixFirst(props: FindingListsProps) {
  const { score, reading } = props;
  const has_any = score.offlineBlockers.length + score.blockerFindings.length > 0;
  return (
    <Section title={page_text("v2ins.cFixFirst")} icon="alertCircle" sub={`${page_text("checks.offline")} · ${page_text("checks.validate")}`}>
      {has_any && (
        <ul class="check-findings">
          {score.offlineBlockers.map((text, n) => (
            <OfflineCard key={`offline#${n}`} text={text} bad />
          ))}
          <Findings findings={score.blockerFindings} lists={props} />
        </ul>
      )}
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
      <ul class="check-findings">
        {score.offlineWarnings.map((text, n) => (
          <OfflineCard key={`offline#${n}`} text={text} bad={false} />
        ))}
        <Findings findings={score.warnFindings} lists={props} />
      </ul>
    </Section>
  );
}

export function PassedList(props: FindingListsProps) {
  const { score } = props;
  if (score.passedFindings.length === 0) return null;
  return (
    <details class="check-fold check-passed">
      <summary>{page_text("v2ins.cPassedN", { count: score.passedFindings.length })}</summary>
      <ul class="check-findings">
        <Findings findings={score.passedFindings} lists={props} />
      </ul>
    </details>
  );
}
