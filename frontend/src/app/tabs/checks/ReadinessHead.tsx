// The readiness score: one heading for the whole folder, the share of passed checks, the counts,
// and the two ways to check again.
import clsx from "clsx";
import type { ReadView } from "../../../data/read_hooks";
import type { Tone } from "../../../lib/tone";
import { page_clock } from "../../../lib/page_clock";
import { page_text } from "../../../texts/page_text";
import { BarMeter } from "../../../ui/BarMeter";
import { Figure } from "../../../ui/Figure";
import { Icon } from "../../../ui/Icon";
import { tone_icon } from "../../../ui/Notice";
import { ReadControl } from "../../../ui/ReadControl";
import type { ReadinessData, ReadinessScore } from "./readiness_score";

export interface ReadinessHeadProps {
  score: ReadinessScore;
  validate: ReadView<ReadinessData>;
  /** Reruns the offline check; null while a portfolio read runs. */
  checkAgain: (() => void) | null;
}

const tone_when = (count: number, tone: Tone): { tone?: Tone } => (count > 0 ? { tone } : {});

function heading(score: ReadinessScore): string {
  if (score.blockers > 0) return page_text("v2ins.cBlocked", { count: score.blockers });
  return page_text(score.answered ? "v2ins.cReady" : "v2ins.cNotRun");
}

export function ReadinessHead({ score, validate, checkAgain }: ReadinessHeadProps) {
  const now = page_clock.now();
  const sub = score.answered ? page_text("v2ins.cScoreSub", { ok: score.passed, total: score.total }) : page_text("checks.validateSub");
  return (
    <div class={clsx("card", "check-score", `tone-${score.tone}`)}>
      <div class="check-score-head">
        <Icon name={score.tone === "neutral" ? "shield" : tone_icon(score.tone)} size={28} />
        <div class="check-score-titles">
          <h2 class="check-score-title">{heading(score)}</h2>
          <p class="check-score-sub">{sub}</p>
        </div>
        <div class="check-score-actions">
          <ReadControl state={validate} label={page_text("checks.run")} now={now} />
          <button type="button" class="btn btn-ghost" disabled={checkAgain === null} onClick={() => checkAgain?.()}>
            <Icon name="refresh" />
            {page_text("checks.again")}
          </button>
        </div>
      </div>
      {score.total > 0 && <BarMeter value={score.passed / score.total} tone={score.tone === "neutral" ? "accent" : score.tone} label={page_text("v2ins.cScore")} />}
      <div class="check-score-counts">
        <Figure label={page_text("v2ins.cBlockers")} value={score.blockers} {...tone_when(score.blockers, "bad")} />
        <Figure label={page_text("v2ins.cWarnings")} value={score.warnings} {...tone_when(score.warnings, "warn")} />
        <Figure label={page_text("v2ins.cPassed")} value={score.passed} {...tone_when(score.passed, "ok")} />
      </div>
    </div>
  );
}
