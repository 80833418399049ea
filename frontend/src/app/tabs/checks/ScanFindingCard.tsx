// One finding of the rejection-risk scan: guideline, severity, evidence, the fix with its guide, and
// the quick fix or the assistant's panel.
import { useData } from "../../../data/data_context";
import type { WriteHook } from "../../../data/write_hook";
import { display_cut } from "../../../lib/display_cut";
import { open_link } from "../../../lib/open_link";
import { useContextMenu } from "../../../menus/use_context_menu";
import { page_text } from "../../../texts/page_text";
import { Chip } from "../../../ui/Chip";
import { Icon } from "../../../ui/Icon";
import { AiFixPanel, type AiFixPanelProps } from "./AiFixPanel";
import { FindingActions, FindingCard, StoreChip } from "./FindingCard";
import { scan_menu } from "./finding_menus";
import { quick_fix_action } from "./quick_fix";
import { evidence_place, offers_ai_fix, severity_of, severity_tone, type ListedFinding, type ScanFinding } from "./scan_findings";
import { skill_guide_url, skill_name } from "./skill_guides";

const EVIDENCE_SHOWN = 2;

export interface ScanFindingCardProps {
  entry: ListedFinding;
  project: string;
  hook: WriteHook;
  after: () => void;
  ai: Omit<AiFixPanelProps, "entry" | "project">;
}

function SkillGuide({ skill }: { skill: string | null | undefined }) {
  const { toast } = useData();
  const whole = skill_name(skill);
  if (!whole) return null;
  const name = display_cut(whole);
  const guide = skill_guide_url(skill);
  if (!guide) return <code class="check-skill">{name}</code>;
  return (
    <button type="button" class="btn btn-sm btn-ghost check-skill" title={page_text("checks.openGuideHint", { skill: name })} onClick={() => void open_link(guide, toast)}>
      <Icon name="text" />
      {name}
    </button>
  );
}

function EvidenceLines({ finding }: { finding: ScanFinding }) {
  const shown = (finding.evidence ?? []).slice(0, EVIDENCE_SHOWN);
  if (shown.length === 0) return null;
  return (
    <ul class="check-evidence">
      {shown.map((evidence, n) => (
        <li key={n}>
          <code class="check-evidence-place">{display_cut(evidence_place(evidence))}</code>
          {evidence.text && <code class="check-evidence-text">{display_cut(evidence.text)}</code>}
        </li>
      ))}
    </ul>
  );
}

export function ScanFindingCard({ entry, project, hook, after, ai }: ScanFindingCardProps) {
  const { toast } = useData();
  const menu = useContextMenu();
  const { finding, accepted, quickFix } = entry;
  const tone = accepted ? "ok" : severity_tone(severity_of(finding));
  const action = !accepted && quickFix ? quick_fix_action(quickFix, finding.title ?? "", after) : null;
  const severity = accepted ? page_text("checks.sev.accepted") : page_text(`checks.sev.${severity_of(finding)}`);
  return (
    <FindingCard
      tone={tone}
      title={
        <>
          {finding.guideline && <span class="check-guideline">{display_cut(finding.guideline)}</span>}
          {display_cut(finding.title)}
        </>
      }
      chips={
        <>
          <Chip tone={tone} text={severity} />
          <StoreChip store={finding.store} />
        </>
      }
      actions={!accepted && <FindingActions url={finding.url} fix={quickFix} action={action} hook={hook} />}
      menu={menu(() => scan_menu(finding, { toast, project, fix: action, runFix: (run) => void hook.run(run) }))}
    >
      <EvidenceLines finding={finding} />
      {accepted ? (
        <p class="check-accepted">{page_text("checks.accepted", { reason: finding.accepted?.trim() ?? "" })}</p>
      ) : (
        <p class="check-fix-line">
          {finding.fix && <span>{finding.fix}</span>}
          <SkillGuide skill={finding.skill} />
        </p>
      )}
      {offers_ai_fix(entry) && <AiFixPanel {...ai} entry={entry} project={project} />}
    </FindingCard>
  );
}
