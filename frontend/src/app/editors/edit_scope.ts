// The app folder and edit area that the fields of one editor write their pending changes under.
import { createContext } from "preact";
import { useContext } from "preact/hooks";
import type { EditArea, EditOp, PendingEdit } from "../../data/unsaved_edits";
import { edit_key } from "../../data/unsaved_edits";
import { useUnsavedEdits } from "../../data/use_unsaved_edits";

export interface EditScope {
  folder: string;
  area: EditArea;
}

export const EditScopeContext = createContext<EditScope | null>(null);

export interface FieldEdit {
  key: string;
  pending: PendingEdit | undefined;
  /** Records the change; typing the saved value back drops the pending edit. */
  set: (op: EditOp) => void;
}

/** A field's pending edit in the editor's scope; `sample` is any op of the field, for its key. */
export function useFieldEdit(sample: EditOp, saved: unknown): FieldEdit {
  const scope = useContext(EditScopeContext);
  if (scope === null) throw new Error("useFieldEdit outside an editor");
  const edits = useUnsavedEdits();
  const key = edit_key(sample);
  return {
    key,
    pending: edits.get(scope.folder, key),
    set: (op) => edits.set(scope.folder, op, scope.area, saved),
  };
}

/** The edit keys pending in the editor's area, for counts of a part of the editor. */
export function useAreaEditKeys(): string[] {
  const scope = useContext(EditScopeContext);
  const edits = useUnsavedEdits();
  if (scope === null) throw new Error("useAreaEditKeys outside an editor");
  return edits.list(scope.folder, scope.area).map((edit) => edit.key);
}
