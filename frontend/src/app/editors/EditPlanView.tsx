// The dry run of a save: what changes, what the tool found, and the diff of every file.
import { useEffect, useRef } from "preact/hooks";
import { page_text } from "../../texts/page_text";
import { bring_into_view } from "../bring_into_view";
import { IssueList } from "./fields/IssueList";
import { plan_can_save, type EditPlan } from "./editable_project";

// The tool writes old and new values as texts; anything else is shown as JSON, not dropped.
function plan_value(value: unknown, nothing: string): string {
  if (value === undefined || value === null) return nothing;
  return typeof value === "string" ? value : JSON.stringify(value);
}

function Change({ change }: { change: EditPlan["changes"][number] }) {
  const also = change.also ?? [];
  return (
    <li>
      <strong>{change.what}</strong>
      {also.length > 0 && ` · ${page_text("ed.alsoServes", { codes: also.join(", ") })}`}
      <div class="ed-change">
        <span>{plan_value(change.from, page_text("ed.empty"))}</span>
        <span aria-hidden="true"> → </span>
        <span>{plan_value(change.to, page_text("ed.removed"))}</span>
      </div>
    </li>
  );
}

function FileDiff({ file, open }: { file: EditPlan["files"][number]; open: boolean }) {
  return (
    <details class="ed-diff" open={open}>
      <summary>
        {file.rel}
        {file.created && ` · ${page_text("ed.newFile")}`}
      </summary>
      {file.masked ? <p class="muted">{page_text("ed.masked")}</p> : <pre tabIndex={0}>{file.diff.join("\n")}</pre>}
    </details>
  );
}

export interface EditPlanViewProps {
  plan: EditPlan;
  busy: boolean;
  onClose: () => void;
  onSave: () => void;
}

export function EditPlanView({ plan, busy, onClose, onSave }: EditPlanViewProps) {
  const can_save = plan_can_save(plan);
  // The review opens where the save panel stands in the page, often screens below the sticky bar
  // that asked for it: without a move the click would seem to do nothing.
  const shown = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (shown.current) bring_into_view({ element: shown.current, focus: "part" });
  }, []);
  return (
    <div class="ed-plan" ref={shown}>
      <ul class="ed-changes">
        {plan.changes.map((change, index) => (
          <Change key={index} change={change} />
        ))}
      </ul>
      <IssueList issues={plan.issues.map((issue) => ({ level: issue.level, msg: `${issue.where}: ${issue.msg}` }))} />
      {plan.files.map((file) => (
        <FileDiff key={file.rel} file={file} open={plan.files.length === 1} />
      ))}
      <div class="actions">
        <button type="button" class="btn btn-sm" onClick={onClose}>
          {page_text("ed.close")}
        </button>
        <button
          type="button"
          class="btn btn-sm btn-primary"
          disabled={!can_save || busy}
          title={plan.errors > 0 ? page_text("ed.fixFirst") : undefined}
          onClick={onSave}
        >
          {page_text("ed.save")}
        </button>
      </div>
    </div>
  );
}
