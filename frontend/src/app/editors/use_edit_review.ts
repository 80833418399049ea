// The review of an area's pending edits: the tool's dry run of them, kept only while the edits are
// the ones it was made for.
import { useEffect, useRef, useState } from "preact/hooks";
import { call_tool } from "../../data/tool_calls";
import type { EditOp } from "../../data/unsaved_edits";
import { error_text } from "../../host/error_text";
import { read_error_text } from "../../host/tool_result";
import { store_error_text } from "../../lib/store_errors";
import { EDIT_METHOD, edit_args, type EditPlan } from "./editable_project";

// A plan belongs to the operations it was made for: saving writes those, not whatever is pending now.
export type Review = { kind: "running" } | { kind: "plan"; plan: EditPlan; ops: readonly EditOp[] } | { kind: "failed"; error: string };

export interface EditReview {
  review: Review | null;
  start(): Promise<void>;
  close(): void;
}

export function useEditReview(folder: string, ops: readonly EditOp[]): EditReview {
  const [review, set_review] = useState<Review | null>(null);
  const ops_text = edit_args(ops).ops;
  const current_ops = useRef(ops_text);
  current_ops.current = ops_text;

  // A plan made for other edits would save something the user no longer sees.
  useEffect(() => set_review(null), [ops_text]);

  const start = async () => {
    const reviewed = ops_text;
    const reviewed_ops = ops;
    const show = (next: Review) => {
      if (current_ops.current === reviewed) set_review(next);
    };
    set_review({ kind: "running" });
    try {
      const result = await call_tool<EditPlan>(EDIT_METHOD, folder, { args: { ops: reviewed } });
      show(
        result.data
          ? { kind: "plan", plan: result.data, ops: reviewed_ops }
          : { kind: "failed", error: read_error_text(result, (raw) => store_error_text(raw)) },
      );
    } catch (failure) {
      show({ kind: "failed", error: error_text(failure) });
    }
  };

  return { review, start, close: () => set_review(null) };
}
