// "Rejection risks": the scan's open findings by severity, the accepted ones folded away, and one
// assistant run at a time.
import { useEffect, useRef, useState } from "preact/hooks";
import type { ReadView } from "../../../data/read_hooks";
import { assistant_fix_info } from "../../../data/tool_calls";
import type { WriteHook } from "../../../data/write_hook";
import { page_clock } from "../../../lib/page_clock";
import { page_text } from "../../../texts/page_text";
import { EmptyState } from "../../../ui/EmptyState";
import { CutList, drawn_rows, shared_rows } from "../../../ui/MoreRows";
import { ErrorNotice } from "../../../ui/Notice";
import { ReadControl } from "../../../ui/ReadControl";
import { Section } from "../../../ui/Section";
import { Skeleton } from "../../../ui/Skeleton";
import { UnusableNotice } from "../../../ui/UnusableNotice";
import type { AiFixState } from "./ai_fix_flow";
import { assistant_finding, list_findings, offers_ai_fix, open_declarations, type ListedFinding, type ScanData, type ScanFinding } from "./scan_findings";
import { ScanFindingCard } from "./ScanFindingCard";

export interface ScanCardProps {
  project: string;
  scan: ReadView<ScanData>;
  hook: WriteHook;
  /** Reads the checks again after a quick fix. */
  after: () => void;
  /** The rows its lists may draw of the tab's shared screenful. */
  limit: number;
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

export function ScanCard({ project, scan, hook, after, limit }: ScanCardProps) {
  const [kept, set_kept] = useState<ReadonlyMap<string, ScanFinding>>(new Map());
  const [running, set_running] = useState<string | null>(null);
  const data = scan.data;
  const { open, accepted } = list_findings(data?.findings ?? [], kept);
  const [open_rows, accepted_rows] = shared_rows([open.length, accepted.length], limit);
  const claude = useClaudeAvailable(project, open.find(offers_ai_fix));
  const rescan = () => void scan.refresh(true);

  const on_state = (entry: ListedFinding) => (id: string, state: AiFixState) => {
    set_running((now) => (state.kind === "running" ? id : now === id ? null : now));
    set_kept((now) => {
      const next = new Map(now);
      if (state.kind === "idle") next.delete(id);
      else next.set(id, entry.finding);
      return next;
    });
  };
  const card = (entry: ListedFinding) => (
    <ScanFindingCard
      key={entry.id}
      entry={entry}
      project={project}
      hook={hook}
      after={after}
      ai={{ claude, blocked: running !== null && running !== entry.id, onState: on_state(entry), rescan }}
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
          {open.length > 0 && (
            <CutList class="check-findings" rows={drawn_rows(open, open_rows).map(card)} total={open.length} limit={open_rows} />
          )}
          {accepted.length > 0 && (
            <details class="check-fold">
              <summary>{page_text("v2ins.cAccepted", { count: accepted.length })}</summary>
              <CutList class="check-findings" rows={drawn_rows(accepted, accepted_rows).map(card)} total={accepted.length} limit={accepted_rows} />
            </details>
          )}
        </>
      )}
      {data && <ScanNotes scan={data} />}
    </Section>
  );
}
