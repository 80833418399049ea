// A config value of any shape, edited as JSON text.
import { page_text } from "../../../texts/page_text";
import { useFieldEdit } from "../edit_scope";
import { field_element_id, json_config_op, json_text, shown_value } from "../field_rules";
import { FieldFrame } from "./FieldFrame";
import { useTypedText } from "./use_typed_text";

export interface JsonFieldProps {
  label: string;
  path: string;
  saved: unknown;
  rows?: number | undefined;
  hint?: string | undefined;
}

export function JsonField({ label, path, saved, rows = 4, hint }: JsonFieldProps) {
  const field = useFieldEdit({ kind: "config", path, remove: true }, saved);
  const box = useTypedText(field, json_text(shown_value(field.pending, saved)), json_text(saved), (text) =>
    json_config_op(path, text),
  );
  return (
    <FieldFrame
      edit_key={field.key}
      label={label}
      dirty={field.pending !== undefined}
      aside={<code class="ed-path">{path}</code>}
      hint={hint}
      issues={box.error === null ? [] : [{ level: "error", msg: page_text("ed.notJson", { error: box.error }) }]}
      wide
    >
      <textarea
        id={field_element_id(field.key)}
        class="ed-input mono"
        rows={rows}
        spellcheck={false}
        value={box.text}
        onInput={(event) => box.type(event.currentTarget.value)}
      />
    </FieldFrame>
  );
}
