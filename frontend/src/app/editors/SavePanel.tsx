// The editor's save panel: the area's pending changes, undo and redo, and the review of all of
// them as the tool's dry run before one confirmed write to the app folder.
import type { EditArea, EditOp } from "../../data/unsaved_edits";
import { useUnsavedEdits } from "../../data/use_unsaved_edits";
import { useWrite } from "../../data/write_hook";
import { page_text } from "../../texts/page_text";
import { Chip } from "../../ui/Chip";
import { Icon } from "../../ui/Icon";
import { Notice } from "../../ui/Notice";
import { BusyIcon } from "../write/write_bits";
import { EDIT_METHOD, edit_args, git_line, type EditableProject } from "./editable_project";
import { EditPlanView } from "./EditPlanView";
import { useEditReview } from "./use_edit_review";

export interface SavePanelProps {
  folder: string;
  area: EditArea;
  /** The files this area writes, relative to the folder. */
  files: readonly string[];
  git: EditableProject["git"] | undefined;
  after_save: () => void;
}

function GitLine({ git, files }: { git: EditableProject["git"] | undefined; files: readonly string[] }) {
  const line = git_line(git, files);
  if (line.kind === "no-git") return <span class="muted">{page_text("ed.noGit")}</span>;
  if (line.kind === "clean") return <span class="muted">{page_text("ed.gitClean")}</span>;
  return <Chip tone="warn" text={page_text("ed.gitDirty", { files: line.files.join(", ") })} />;
}

export function SavePanel({ folder, area, files, git, after_save }: SavePanelProps) {
  const edits = useUnsavedEdits();
  const write = useWrite(folder);
  const count = edits.count(folder, area);
  const { review, start, close } = useEditReview(folder, edits.ops(folder, area));

  const save = (ops_saved: readonly EditOp[]) =>
    void write.run({
      method: EDIT_METHOD,
      args: edit_args(ops_saved),
      title: page_text("ed.save"),
      done: page_text("ed.saved"),
      preview: false,
      after: () => {
        // Edits typed while the write ran were not in it: they stay pending.
        edits.written(folder, ops_saved);
        close();
        after_save();
      },
    });

  return (
    <section class="card ed-save" aria-label={page_text("ed.review")}>
      <div class="ed-save-bar">
        <div class="ed-save-state">
          {count > 0 ? (
            <Chip tone="accent" text={page_text("ed.unsaved", { count })} />
          ) : (
            <span class="muted">{page_text("ed.noChanges")}</span>
          )}
          <GitLine git={git} files={files} />
        </div>
        <SaveActions folder={folder} area={area} count={count} running={review?.kind === "running"} onReview={() => void start()} />
      </div>
      {review?.kind === "failed" && <Notice tone="bad" text={review.error} />}
      {review?.kind === "plan" && <EditPlanView plan={review.plan} busy={write.busy !== null} onClose={close} onSave={() => save(review.ops)} />}
    </section>
  );
}

interface SaveActionsProps {
  folder: string;
  area: EditArea;
  count: number;
  running: boolean;
  onReview: () => void;
}

function SaveActions({ folder, area, count, running, onReview }: SaveActionsProps) {
  const edits = useUnsavedEdits();
  return (
    <div class="ed-save-actions">
      <button type="button" class="btn btn-sm" disabled={!edits.canUndo(folder)} onClick={() => edits.undo(folder)}>
        <Icon name="arrowLeft" />
        {page_text("ed.undo")}
      </button>
      <button type="button" class="btn btn-sm" disabled={!edits.canRedo(folder)} onClick={() => edits.redo(folder)}>
        <Icon name="arrowRight" />
        {page_text("ed.redo")}
      </button>
      <button type="button" class="btn btn-sm" disabled={count === 0} onClick={() => edits.clear(folder, area, { undoable: true })}>
        <Icon name="trash" />
        {page_text("ed.discard")}
      </button>
      <button type="button" class="btn btn-sm btn-primary" disabled={count === 0 || running} aria-busy={running ? "true" : undefined} onClick={onReview}>
        <BusyIcon icon="check" busy={running} />
        {page_text("ed.review")}
      </button>
    </div>
  );
}
