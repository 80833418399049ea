// Google Play's side of the health tab: its top issues and its worst devices.
import { display_cut } from "../../../lib/display_cut";
import { format_number } from "../../../lib/format";
import { PLAY_THRESHOLDS } from "../../../lib/store_data/health";
import { is_error_part, type ReadPart } from "../../../lib/store_data/read_part";
import { format_percent } from "../../../texts/format_percent";
import { page_text } from "../../../texts/page_text";
import { BarMeter } from "../../../ui/BarMeter";
import { Card } from "../../../ui/Card";
import { EmptyLine } from "../../../ui/EmptyState";
import { Notice } from "../../../ui/Notice";
import { Section } from "../../../ui/Section";
import { StoreErrorBanner } from "../../../ui/StoreErrorBanner";
import type { PlayVitals } from "./health_data";
import { device_bars, SHOWN_ISSUES } from "./health_tiles";
import { IssueRows, type IssueRow } from "./IssueRows";
import { play_issue_view } from "./issue_view";

interface PlayHealthProps {
  part: ReadPart<PlayVitals>;
  app: string;
  packageName: string | null;
  target: string;
  now: number;
  retry: () => void;
  busy: boolean;
}

function issue_rows(vitals: PlayVitals): IssueRow[] {
  return (vitals.issues ?? []).slice(0, SHOWN_ISSUES).map((issue) => {
    const view = play_issue_view(issue);
    const anr = view.kind === "ANR";
    return {
      issue: view,
      // The location follows on the row's second line, so the title does not repeat it.
      name: issue.cause || "?",
      tone: anr ? "warn" : "bad",
      chip: anr ? "ANR" : page_text("health.crashShort"),
      line: view.where ?? "",
      figure: `${page_text("col.reports")} ${format_number(view.reports ?? 0)} · ${page_text("col.users")} ${format_number(view.users ?? 0)}`,
    };
  });
}

function Devices({ vitals }: { vitals: PlayVitals }) {
  const bars = device_bars(vitals.devices);
  return (
    <Card title={page_text("health.devices")} icon="phone" sub={page_text("health.devicesSub", { value: format_percent(PLAY_THRESHOLDS.deviceCrashRate, 0) })}>
      {bars.length === 0 ? (
        <EmptyLine icon="phone" text={page_text("health.noDevices")} />
      ) : (
        <ul class="ds-stack-list health-bars">
          {bars.map((bar, index) => (
            <li key={`${bar.model}\u001f${index}`} class={`health-bar tone-${bar.tone}`}>
              <span class="health-bar-name">{display_cut(bar.model)}</span>
              <BarMeter value={bar.share} tone={bar.tone === "neutral" ? "accent" : bar.tone} label={bar.model} />
              <span class="health-bar-figure">{format_percent(bar.rate, 2)}</span>
            </li>
          ))}
        </ul>
      )}
    </Card>
  );
}

export function PlayHealth({ part, app, packageName, target, now, retry, busy }: PlayHealthProps) {
  let body;
  if (part === null || part === undefined) body = <Notice tone="neutral" text={page_text("health.noPlay")} />;
  else if (is_error_part(part)) {
    body = (
      <StoreErrorBanner
        store="Google Play"
        record={part}
        app={packageName ?? app}
        retry={retry}
        busy={busy}
        fallbackKey="health.unreadable"
      />
    );
  } else {
    const rows = issue_rows(part);
    body = (
      <>
        {part.issuesError && <Notice tone="warn" text={page_text("health.issuesUnread", { error: part.issuesError })} />}
        <div class="health-cards">
          <Card title={page_text("health.issues")} icon="alert" sub={page_text("health.issuesSub")}>
            {rows.length === 0 ? (
              <EmptyLine icon="check" tone="ok" text={page_text("health.noIssues")} />
            ) : (
              <IssueRows rows={rows} app={app} target={target} now={now} />
            )}
          </Card>
          <Devices vitals={part} />
        </div>
      </>
    );
  }
  return (
    <Section title="Google Play" icon="play" plain>
      {body}
    </Section>
  );
}
