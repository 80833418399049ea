// One finding of the store readiness report, with its link, its quick fix and its fix command.
import { useData } from "../../../data/data_context";
import type { WriteHook } from "../../../data/write_hook";
import { useContextMenu } from "../../../menus/use_context_menu";
import { FindingActions, FindingCard, StoreChip } from "./FindingCard";
import { readiness_menu } from "./finding_menus";
import { quick_fix, quick_fix_action } from "./quick_fix";
import { level_tone, type ReadinessFinding } from "./readiness_score";

export interface ReadinessFindingCardProps {
  finding: ReadinessFinding;
  project: string;
  hook: WriteHook;
  /** What follows a quick fix: the checks are read again. */
  after: () => void;
}

export function ReadinessFindingCard({ finding, project, hook, after }: ReadinessFindingCardProps) {
  const { toast } = useData();
  const menu = useContextMenu();
  const tone = level_tone(finding.level);
  const fix = finding.level !== "ok" ? quick_fix(finding.action) : null;
  const action = fix ? quick_fix_action(fix, finding.msg ?? "", after) : null;
  return (
    <FindingCard
      tone={tone}
      title={finding.msg}
      chips={<StoreChip store={finding.store} />}
      actions={<FindingActions url={finding.url} fix={fix} action={action} hook={hook} />}
      menu={menu(() => readiness_menu(finding, { toast, project, fix: action, runFix: (run) => void hook.run(run) }))}
    >
      {finding.fix && <code class="check-finding-fix">{finding.fix}</code>}
    </FindingCard>
  );
}
