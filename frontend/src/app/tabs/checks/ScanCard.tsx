// "Rejection risks": the scan's open findings by severity, the accepted ones folded away, and one
// assistant run at a time.
import { useEffect, useMemo, useRef, useState } from "preact/hooks";
import type { ReadView } from "../../../data/read_hooks";
import { assistant_fix_info } from "../../../data/tool_calls";
import { undoable_fix_runs } from "../../../data/undoable_fix_runs";
import { useFollowed } from "../../../data/use_followed";
import type { WriteHook } from "../../../data/write_hook";
import { page_clock } from "../../../lib/page_clock";
import { page_text } from "../../../texts/page_text";
import { EmptyState } from "../../../ui/EmptyState";
import { LongList } from "../../../ui/LongList";
import { ErrorNotice } from "../../../ui/Notice";
import { ReadControl } from "../../../ui/ReadControl";
import { Section } from "../../../ui/Section";
import { Skeleton } from "../../../ui/Skeleton";
import { UnusableNotice } from "../../../ui/UnusableNotice";
import type { AiFixState } from "./ai_fix_flow";
import { assistant_fixes } from "./assistant_fixes";
import { FindingFold } from "./FindingFold";
import { offered_again } from "./offered_again";
import { assistant_finding, list_findings, offers_ai_fix, open_declarations, type ListedFinding, type ScanData } from "./scan_findings";
import { ScanFindingCard } from "./ScanFindingCard";

export interface ScanCardProps {
  project: string;
  scan: ReadView<ScanData>;
  hook: WriteHook;
  /** Reads the checks again after a quick fix. */
  after: () => void;
}

/** Whether the assistant is installed, asked once for the first finding it could fix. */
function useClaudeAvailable(project: string, candidate: ListedFinding | undefined): boolean | null {
  const [claude, set_claude] = useState<boolean | null>(null);
  const asked = useRef(false);
  useEffect(() => {
    if (asked.current || !candidate) return;
    asked.current = true;
    assistant_fix_info(project, assistant_finding(candidate.finding)).then(
      (info) => set_claude(info.claude),
      () => set_claude(false),
    );
  }, [project, candidate]);
  return claude;
}

/** The runs the host still held for their undo when the page was loaded anew, offered once. */
function useOfferedAgain(project: string): void {
  const waiting = useFollowed(undoable_fix_runs, () => undoable_fix_runs.count(project));
  useEffect(() => {
    if (waiting > 0) assistant_fixes.offer(project, undoable_fix_runs.take(project).map(offered_again));
  }, [project, waiting]);
}

function ScanNotes({ scan }: { scan: ScanData }) {
  const asks = open_declarations(scan);
  if (asks === 0 && !scan.declarations?.changed) return null;
  return (
    <div class="check-notes">
      {asks > 0 && <p>{page_text("checks.scanAsk", { count: asks })}</p>}
      {scan.declarations?.changed && <code>{page_text("checks.scanWrite")}</code>}
    </div>
  );
}

const IDLE: AiFixState = { kind: "idle" };

export function ScanCard({ project, scan, hook, after }: ScanCardProps) {
  const { fixes, kept } = useFollowed(assistant_fixes, () => assistant_fixes.of(project));
  const data = scan.data;
  const { open, accepted } = useMemo(() => list_findings(data?.findings ?? [], kept), [data, kept]);
  const running = [...fixes].find(([, state]) => state.kind === "running")?.[0] ?? null;
  const claude = useClaudeAvailable(project, open.find(offers_ai_fix));
  const rescan = () => void scan.refresh(true);
  useOfferedAgain(project);

  const on_state = (entry: ListedFinding) => (id: string, state: AiFixState) => assistant_fixes.show(project, id, state, entry.finding);
  const card = (entry: ListedFinding) => (
    <ScanFindingCard
      key={entry.id}
      entry={entry}
      project={project}
      hook={hook}
      after={after}
      ai={{ claude, state: fixes.get(entry.id) ?? IDLE, blocked: running !== null && running !== entry.id, onState: on_state(entry), rescan }}
    />
  );

  const sdks = (data?.sdks ?? []).map((sdk) => sdk.name).filter(Boolean);
  return (
    <Section
      title={page_text("checks.scan")}
      icon="shield"
      sub={sdks.length > 0 ? page_text("checks.scanSdks", { list: sdks.join(", ") }) : page_text("checks.scanSub")}
      actions={<ReadControl state={scan} label={page_text("checks.scanAgain")} now={page_clock.now()} />}
    >
      {scan.error && <ErrorNotice error={scan.error} keep={data !== null} />}
      {data === null ? (
        scan.loading ? (
          <Skeleton lines={3} />
        ) : (
          scan.unusable && <UnusableNotice />
        )
      ) : open.length === 0 && accepted.length === 0 ? (
        <EmptyState kind="shield" compact title={page_text("checks.scanClean")} text={page_text("checks.scanCleanText")} />
      ) : (
        <>
          {open.length > 0 && <LongList class="check-findings" grid items={open} item={card} />}
          {accepted.length > 0 && (
            <FindingFold summary={page_text("v2ins.cAccepted", { count: accepted.length })}>
              <LongList class="check-findings" grid items={accepted} item={card} />
            </FindingFold>
          )}
        </>
      )}
      {data && <ScanNotes scan={data} />}
    </Section>
  );
}
