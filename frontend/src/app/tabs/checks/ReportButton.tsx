// The shareable report: the tool writes one page for both stores into the folder, the browser
// opens it.
import { useState } from "preact/hooks";
import { useData } from "../../../data/data_context";
import { reveal_in_folder } from "../../../data/desktop";
import { call_tool } from "../../../data/tool_calls";
import { error_text } from "../../../host/error_text";
import { make_job_id } from "../../../host/job_id";
import { read_error_text } from "../../../host/tool_result";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { BusyIcon } from "../../write/write_bits";
import { report_summary, type ReportAnswer } from "./report_summary";

export function ReportButton({ project }: { project: string }) {
  const { toast } = useData();
  const [busy, set_busy] = useState(false);
  const [report, set_report] = useState<ReportAnswer | null>(null);

  const run = async () => {
    set_busy(true);
    const failed = (detail: string) => toast({ kind: "bad", title: page_text("checks.reportFailed"), detail });
    try {
      const result = await call_tool("report", project, null, make_job_id("report"));
      const answer = result as ReportAnswer;
      if (!result.ok || !answer.path) {
        failed(read_error_text(result, (raw) => raw));
        return;
      }
      set_report(answer);
      await reveal_in_folder(project, answer.path, true);
    } catch (failure) {
      failed(error_text(failure));
    } finally {
      set_busy(false);
    }
  };

  return (
    <Card
      title={page_text("checks.report")}
      icon="share"
      sub={report ? report_summary(report) : page_text("checks.reportSub")}
      actions={
        <button type="button" class="btn btn-sm" disabled={busy} aria-busy={busy} onClick={() => void run()}>
          <BusyIcon icon="external" busy={busy} />
          {page_text("checks.reportOpen")}
        </button>
      }
    />
  );
}
