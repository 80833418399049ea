// The App Store's side of the health tab: diagnostic signatures, performance metrics and the
// TestFlight builds that crashed.
import { display_cut } from "../../../lib/display_cut";
import { format_number } from "../../../lib/format";
import { is_error_part, type ReadPart } from "../../../lib/store_data/read_part";
import { store_error_text } from "../../../lib/store_errors";
import { format_percent } from "../../../texts/format_percent";
import { page_text } from "../../../texts/page_text";
import { BarMeter } from "../../../ui/BarMeter";
import { Card } from "../../../ui/Card";
import { Chip } from "../../../ui/Chip";
import { EmptyLine } from "../../../ui/EmptyState";
import { Notice } from "../../../ui/Notice";
import { Section } from "../../../ui/Section";
import type { AppleDiagnostics } from "./health_data";
import { beta_crash_bars, goal_text, goal_tone, metric_name_text, SHOWN_METRICS, SHOWN_SIGNATURES } from "./health_tiles";
import { IssueRows, type IssueRow } from "./IssueRows";
import { apple_signature_view } from "./issue_view";
import { metric_value_text } from "./metric_value";

interface AppleHealthProps {
  part: ReadPart<AppleDiagnostics>;
  app: string;
  target: string;
  now: number;
}

function signature_rows(diagnostics: AppleDiagnostics): IssueRow[] {
  return (diagnostics.signatures ?? []).slice(0, SHOWN_SIGNATURES).map((signature) => {
    const view = apple_signature_view(signature);
    return {
      issue: view,
      name: view.title,
      tone: "bad",
      chip: view.kind,
      line: view.build === null ? "" : page_text("health.build", { build: view.build }),
      figure: format_percent(view.weight, 1),
    };
  });
}

function Metrics({ diagnostics }: { diagnostics: AppleDiagnostics }) {
  const metrics = (diagnostics.metrics ?? []).slice(0, SHOWN_METRICS);
  return (
    <Card title={page_text("health.appleMetrics")} icon="gauge" sub={page_text("health.appleMetricsSub")}>
      {metrics.length === 0 ? (
        <EmptyLine icon="gauge" text={page_text("health.noMetrics")} />
      ) : (
        <ul class="ds-stack-list health-metrics">
          {metrics.map((metric, index) => (
            <li key={`${metric.metric ?? ""}\u001f${index}`}>
              <span class="health-metric-name">
                <strong>{metric.metric && display_cut(metric_name_text(metric.metric))}</strong>
                <span class="muted">{[metric.category, metric.version].filter((part): part is string => Boolean(part)).map((part) => display_cut(part)).join(" · ")}</span>
              </span>
              <span class="health-metric-value">{metric_value_text(metric.value, metric.unit)}</span>
              {metric.goal ? <Chip tone={goal_tone(metric.goal)} text={goal_text(metric.goal)} /> : <span>–</span>}
            </li>
          ))}
        </ul>
      )}
    </Card>
  );
}

function BetaCrashes({ diagnostics }: { diagnostics: AppleDiagnostics }) {
  const bars = beta_crash_bars(diagnostics.betaCrashes);
  return (
    <Card title={page_text("health.betaCrashes")} icon="plane">
      {bars.length === 0 ? (
        <EmptyLine icon="plane" tone="ok" text={page_text("health.noBetaCrashes")} />
      ) : (
        <ul class="ds-stack-list health-bars">
          {bars.map((bar, index) => {
            const label = page_text("health.build", { build: bar.build });
            return (
              <li key={`${bar.build}\u001f${index}`} class="health-bar tone-warn">
                <span class="health-bar-name">{display_cut(label)}</span>
                <BarMeter value={bar.share} tone="warn" label={label} />
                <span class="health-bar-figure">{format_number(bar.count)}</span>
              </li>
            );
          })}
        </ul>
      )}
    </Card>
  );
}

export function AppleHealth({ part, app, target, now }: AppleHealthProps) {
  let body;
  if (part === null || part === undefined) body = <Notice tone="neutral" text={page_text("health.noApple")} />;
  else if (is_error_part(part)) {
    body = <Notice tone="warn" text={page_text("health.unreadable", { store: "App Store", error: store_error_text(part.error) })} />;
  } else {
    const rows = signature_rows(part);
    body = (
      <div class="health-cards">
        <Card title={page_text("health.signatures")} icon="alertCircle" sub={page_text("health.signaturesSub")}>
          {rows.length === 0 ? (
            <EmptyLine icon="check" tone="ok" text={page_text("health.noSignatures")} />
          ) : (
            <IssueRows rows={rows} app={app} target={target} now={now} />
          )}
        </Card>
        <Metrics diagnostics={part} />
        <BetaCrashes diagnostics={part} />
      </div>
    );
  }
  return (
    <Section title="App Store" icon="appWindow" plain>
      {body}
    </Section>
  );
}
