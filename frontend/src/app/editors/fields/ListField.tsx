// A config list of texts typed as one line of comma-separated items.
import { useState } from "preact/hooks";
import { useFieldEdit } from "../edit_scope";
import { field_element_id, list_config_op, list_text, shown_value } from "../field_rules";
import { FieldFrame } from "./FieldFrame";

export interface ListFieldProps {
  label: string;
  path: string;
  saved: unknown;
  upper?: boolean | undefined;
  hint?: string | undefined;
}

export function ListField({ label, path, saved, upper = false, hint }: ListFieldProps) {
  const field = useFieldEdit(list_config_op(path, ""), saved);
  // The list is stored when the typing is done; until then the box holds the text as typed, which a
  // redraw of the page (a read ending, a toast) must not replace with the stored list.
  const [draft, set_draft] = useState<string | null>(null);
  return (
    <FieldFrame edit_key={field.key} label={label} dirty={field.pending !== undefined} hint={hint}>
      <input
        id={field_element_id(field.key)}
        class="ed-input"
        type="text"
        spellcheck={false}
        value={draft ?? list_text(shown_value(field.pending, saved))}
        onInput={(event) => set_draft(event.currentTarget.value)}
        onChange={(event) => field.set(list_config_op(path, event.currentTarget.value, upper))}
        onBlur={() => set_draft(null)}
      />
    </FieldFrame>
  );
}
