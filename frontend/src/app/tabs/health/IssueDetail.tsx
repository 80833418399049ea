// One issue opened: its facts, the known cause when the pattern is known, a sample stack read on
// demand, and the report for an AI agent.
import { useData } from "../../../data/data_context";
import { useRead } from "../../../data/read_hooks";
import { copy_text } from "../../../lib/copy_text";
import { format_ago, format_number } from "../../../lib/format";
import { open_link } from "../../../lib/open_link";
import { format_percent } from "../../../texts/format_percent";
import { page_text } from "../../../texts/page_text";
import { Fact } from "../../../ui/Fact";
import { Icon } from "../../../ui/Icon";
import { Notice } from "../../../ui/Notice";
import { ReadControl } from "../../../ui/ReadControl";
import { Skeleton } from "../../../ui/Skeleton";
import { read_issue_sample, type IssueSample } from "./health_data";
import { issue_report } from "./issue_report";
import { range_text, type IssueView } from "./issue_view";
import { known_crash_hint } from "./known_crash";

interface IssueDetailProps {
  app: string;
  target: string;
  issue: IssueView;
  now: number;
}

function Facts({ issue, now }: { issue: IssueView; now: number }) {
  const users = issue.users === null ? "" : ` · ${page_text("col.users")} ${format_number(issue.users)}`;
  return (
    <dl class="issue-facts">
      <Fact label={page_text("health.issueType")}>{issue.kind}</Fact>
      {issue.where !== null && issue.where !== issue.title && <Fact label={page_text("health.issueWhere")}>{issue.where}</Fact>}
      {issue.reports !== null && <Fact label={page_text("col.reports")}>{`${format_number(issue.reports)}${users}`}</Fact>}
      {issue.weight !== null && <Fact label={page_text("health.issueShare")}>{format_percent(issue.weight, 1)}</Fact>}
      {issue.store === "play" && <Fact label={page_text("health.issueVersions")}>{range_text(issue.versions)}</Fact>}
      {issue.store === "play" && <Fact label={page_text("health.issueOs")}>{range_text(issue.os)}</Fact>}
      {issue.build !== null && <Fact label={page_text("health.issueBuild")}>{issue.build}</Fact>}
      {issue.lastSeen !== null && <Fact label={page_text("health.issueLastSeen")}>{format_ago(issue.lastSeen, now)}</Fact>}
    </dl>
  );
}

function SampleStack({ sample, loading, failed }: { sample: IssueSample | null; loading: boolean; failed: boolean }) {
  const stack = sample?.stack ?? [];
  if (stack.length > 0) return <pre class="issue-stack selectable" tabIndex={0}>{stack.join("\n")}</pre>;
  if (loading) return <Skeleton lines={4} />;
  // The read control beside the heading already says what went wrong.
  if (failed) return null;
  return <p class="muted">{page_text("health.noSample")}</p>;
}

export function IssueDetail({ app, target, issue, now }: IssueDetailProps) {
  const { toast } = useData();
  const args = issue.sampleArgs;
  // Without an id there is no sample to ask for.
  const read = useRead(target, "health.issue", { args: args ?? {}, skip: args === null, network: true, shape: read_issue_sample });
  const sample = read.data?.sample ?? null;
  const hint = known_crash_hint(issue.title, issue.where, sample?.stack);
  const about = sample ? [sample.version, sample.device, sample.os].filter(Boolean).join(" · ") : "";

  const copy = async () => {
    const copied = await copy_text(issue_report(app, issue, hint, sample));
    toast(copied ? { kind: "ok", title: page_text("health.copied") } : { kind: "bad", title: page_text("health.copyFailed") });
  };

  return (
    <div class="issue-detail">
      <h4 class="issue-detail-title selectable">{issue.title}</h4>
      <Facts issue={issue} now={now} />
      {hint && (
        <Notice
          tone="info"
          icon="wand"
          text={
            <>
              <p>
                <strong>{page_text("health.likelyCause")}</strong> {hint.cause}
              </p>
              <p>
                <strong>{page_text("health.suggestedFix")}</strong> {hint.fix}
              </p>
            </>
          }
        />
      )}
      {args && (
        <div class="issue-sample">
          <div class="issue-sample-head">
            <h5>
              {page_text("health.sample")}
              {about && ` · ${about}`}
            </h5>
            <ReadControl state={read} now={now} />
          </div>
          <SampleStack sample={sample} loading={read.loading} failed={read.error !== null} />
        </div>
      )}
      <div class="issue-actions">
        <button type="button" class="btn btn-primary btn-sm" onClick={() => void copy()}>
          <Icon name="copy" />
          {page_text("health.copyForAi")}
        </button>
        {issue.url && (
          <button type="button" class="btn btn-sm" onClick={() => void open_link(issue.url ?? "", toast)}>
            <Icon name="external" />
            {page_text("health.openConsole")}
          </button>
        )}
      </div>
    </div>
  );
}
