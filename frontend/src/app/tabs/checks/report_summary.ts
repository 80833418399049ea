// The one-line state of both stores after the shareable report was written.
import { page_text } from "../../../texts/page_text";

type ReportStore = "apple" | "play";

export interface ReportAnswer {
  ok?: boolean;
  /** The report page, relative to the app folder. */
  path?: string | null;
  summary?: Partial<Record<ReportStore, { blockers?: number } | null>> | null;
  read?: Partial<Record<ReportStore, { checked?: boolean } | null>> | null;
  stores?: readonly string[] | null;
}

function store_state(report: ReportAnswer, store: ReportStore): string {
  const blockers = report.summary?.[store]?.blockers ?? 0;
  if (blockers > 0) return page_text("checks.reportBlockers", { count: blockers });
  if (!(report.stores ?? []).includes(store)) return page_text("checks.reportNotSetUp");
  return report.read?.[store]?.checked ? page_text("checks.reportReady") : page_text("checks.reportNotChecked");
}

export function report_summary(report: ReportAnswer): string {
  return `App Store: ${store_state(report, "apple")} · Google Play: ${store_state(report, "play")}`;
}
