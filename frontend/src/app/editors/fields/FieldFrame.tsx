// What every field control shows around its input: the label with the unsaved dot, a hint, the
// issues, and for text and numbers the saved value with a way back to it.
import type { ComponentChildren } from "preact";
import { page_text } from "../../../texts/page_text";
import { field_element_id, saved_line_value } from "../field_rules";
import { IssueList, type Issue } from "./IssueList";

export interface FieldFrameProps {
  edit_key: string;
  label: string;
  dirty: boolean;
  /** Beside the label, such as a JSON field's config path or a counter. */
  aside?: ComponentChildren | undefined;
  hint?: string | undefined;
  issues?: readonly Issue[] | undefined;
  /** Given, a dirty field shows the saved value and a "Reset" button. */
  saved_line?: { saved: unknown; reset: () => void };
  wide?: boolean | undefined;
  children: ComponentChildren;
}

export function FieldFrame({ edit_key, label, dirty, aside, hint, issues = [], saved_line, wide, children }: FieldFrameProps) {
  const id = field_element_id(edit_key);
  return (
    <div class={wide ? "ed-field wide" : "ed-field"} data-edit={edit_key}>
      <div class="ed-head">
        <label for={id}>{label}</label>
        {dirty && <span class="ed-dot" title={page_text("ed.unsavedField")} aria-label={page_text("ed.unsavedField")} role="img" />}
        {aside}
      </div>
      {children}
      {hint && <div class="ed-hint">{hint}</div>}
      {dirty && saved_line && (
        <div class="ed-was">
          <span>
            {page_text("ed.was")} {saved_line_value(saved_line.saved) ?? page_text("ed.empty")}
          </span>
          <button type="button" class="btn btn-ghost btn-sm" onClick={saved_line.reset}>
            {page_text("ed.reset")}
          </button>
        </div>
      )}
      <IssueList issues={issues} />
    </div>
  );
}
