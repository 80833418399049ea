// A text field (one line or several): every keystroke becomes the field's pending change.
import clsx from "clsx";
import { useEffect, useRef, useState } from "preact/hooks";
import type { EditOp } from "../../../data/unsaved_edits";
import { copy_text } from "../../../lib/copy_text";
import { display_cut } from "../../../lib/display_cut";
import { format_number } from "../../../lib/format";
import { check_email, check_web_address } from "../../../lib/listing_checks/contact_fields";
import { useEditContextMenu } from "../../../menus/use_context_menu";
import { page_text } from "../../../texts/page_text";
import { useFieldEdit } from "../edit_scope";
import { FIELD_BOX_CUT, field_element_id, shown_value } from "../field_rules";
import { CharCounter } from "./CharCounter";
import { FieldFrame } from "./FieldFrame";
import type { Issue } from "./IssueList";

export interface TextFieldProps {
  label: string;
  /** The change a typed text makes. */
  to_op: (text: string) => EditOp;
  /** The value in the file; the field compares typed text with it. */
  saved: unknown;
  limit?: number | undefined;
  kind?: "text" | "url" | "email" | undefined;
  rows?: number | undefined;
  mono?: boolean | undefined;
  placeholder?: string | undefined;
  disabled?: boolean | undefined;
  hint?: string | undefined;
  issues?: readonly Issue[] | undefined;
}

function as_text(value: unknown): string {
  if (value === undefined || value === null) return "";
  return typeof value === "string" ? value : String(value);
}

function kind_issue(kind: TextFieldProps["kind"], text: string): Issue[] {
  const problem = kind === "url" ? check_web_address(text) : kind === "email" ? check_email(text) : null;
  return problem === null ? [] : [{ level: "error", msg: problem }];
}

export function TextField({ label, to_op, saved, limit, kind = "text", rows = 1, mono, placeholder, disabled, hint, issues = [] }: TextFieldProps) {
  const field = useFieldEdit(to_op(""), saved);
  const edit_menu = useEditContextMenu();
  const text = as_text(shown_value(field.pending, saved));
  const dirty = field.pending !== undefined;
  // A text far past any store limit shows its start, read only, until the user asks to edit it all;
  // the whole text stays what is saved, copied and checked.
  const [whole, set_whole] = useState(false);
  const cut = !whole && text.length > FIELD_BOX_CUT;
  const box = useRef<HTMLInputElement & HTMLTextAreaElement>(null);
  useEffect(() => {
    if (whole) box.current?.focus();
  }, [whole]);
  const reset = () => field.set(to_op(as_text(saved)));
  const menu = edit_menu(() => [
    { label: page_text("cm.copyValue"), icon: "copy", disabled: text === "", onSelect: () => void copy_text(text) },
    { label: page_text("ed.reset"), icon: "rotate", disabled: dirty ? false : page_text("cm.notChanged"), onSelect: reset },
  ]);
  const common = {
    id: field_element_id(field.key),
    class: clsx("ed-input", mono && "mono"),
    ref: box,
    value: cut ? display_cut(text, FIELD_BOX_CUT) : text,
    readOnly: cut,
    placeholder,
    disabled,
    spellcheck: kind === "text",
    onInput: (event: Event) => field.set(to_op((event.currentTarget as HTMLInputElement).value)),
    ...menu,
  };
  return (
    <FieldFrame
      edit_key={field.key}
      label={label}
      dirty={dirty}
      aside={limit !== undefined && <CharCounter text={text} limit={limit} />}
      hint={hint}
      issues={[...kind_issue(kind, text), ...issues]}
      saved_line={{ saved, reset }}
      wide={rows > 1}
    >
      {rows > 1 ? <textarea rows={rows} {...common} /> : <input type={kind === "text" ? "text" : kind} {...common} />}
      {cut && (
        <div class="ed-was">
          <span>{page_text("ed.cutText", { count: format_number(text.length) })}</span>
          <button type="button" class="btn btn-ghost btn-sm" onClick={() => set_whole(true)}>
            {page_text("ed.editWhole")}
          </button>
        </div>
      )}
    </FieldFrame>
  );
}
