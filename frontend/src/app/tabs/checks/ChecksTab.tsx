// The tab "checks" of an app folder: is the app ready to submit, and what to fix first.
import { useMemo } from "preact/hooks";
import { useDataValue } from "../../../data/data_provider";
import { useRead } from "../../../data/read_hooks";
import { useWrite } from "../../../data/write_hook";
import { readiness_export } from "../../../exports/export_items";
import { register_exports } from "../../../exports/register_exports";
import { page_clock } from "../../../lib/page_clock";
import { ErrorNotice } from "../../../ui/Notice";
import { Skeleton } from "../../../ui/Skeleton";
import { UnusableNotice } from "../../../ui/UnusableNotice";
import type { TabProps } from "../../tab_props";
import { FixFirst, PassedList, WarningList, type FindingListsProps } from "./FixFirst";
import { ReadinessHead } from "./ReadinessHead";
import { read_readiness, readiness_score } from "./readiness_score";
import { ReportButton } from "./ReportButton";
import { ScanCard } from "./ScanCard";
import { read_scan } from "./scan_findings";

export function ChecksTab({ app }: TabProps) {
  const data = useDataValue();
  const project = app.project?.id ?? null;
  const validate = useRead(app.target, "validate", { network: true, skip: project === null, shape: read_readiness });
  const scan = useRead(app.target, "scan", { skip: project === null, shape: read_scan });
  const hook = useWrite(project);
  const status = data.statusFor(app) ?? null;
  const check = status?.check ?? null;
  const read = validate.data ? { data: validate.data, at: validate.at } : null;
  register_exports(`checks:${app.key}`, [readiness_export(app.name, read, { check, version: data.info?.version ?? null }, page_clock.now())]);

  // Made once per answer and check: the lists' windows keep their place while the page draws again.
  const score = useMemo(() => readiness_score(status, validate.data), [status, validate.data]);
  if (project === null) return <Skeleton lines={4} />;
  const after = () => {
    void scan.refresh(true);
    if (validate.data) void validate.refresh(true);
  };
  const check_again = data.portfolioBusy === null ? () => void data.refreshPortfolio(false, false, true) : null;
  const lists: FindingListsProps = { score, project, hook, reading: validate.loading, after };
  return (
    <div class="checks-tab">
      <ReadinessHead score={score} validate={validate} checkAgain={check_again} />
      {validate.error && <ErrorNotice error={validate.error} keep={validate.data !== null} />}
      {validate.unusable && <UnusableNotice />}
      <FixFirst {...lists} />
      <ScanCard project={project} scan={scan} hook={hook} after={after} />
      <WarningList {...lists} />
      <PassedList {...lists} />
      <ReportButton project={project} />
    </div>
  );
}
