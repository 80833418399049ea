// A config number; text that is no finite number shows an error and is not stored.
import { useFieldEdit } from "../edit_scope";
import { field_element_id, number_config_op, shown_value } from "../field_rules";
import { page_text } from "../../../texts/page_text";
import { FieldFrame } from "./FieldFrame";
import { useTypedText } from "./use_typed_text";

export interface NumberFieldProps {
  label: string;
  path: string;
  saved: unknown;
  hint?: string | undefined;
  min?: number | undefined;
  /** "any" unless the value must be a multiple, such as a whole level. */
  step?: number | "any" | undefined;
}

const number_text = (value: unknown) => (typeof value === "number" ? String(value) : "");

export function NumberField({ label, path, saved, hint, min, step = "any" }: NumberFieldProps) {
  const field = useFieldEdit({ kind: "config", path, remove: true }, saved);
  const box = useTypedText(field, number_text(shown_value(field.pending, saved)), number_text(saved), (text) =>
    number_config_op(path, text),
  );
  const reset = () => box.type(number_text(saved));
  return (
    <FieldFrame
      edit_key={field.key}
      label={label}
      dirty={field.pending !== undefined}
      hint={hint}
      issues={box.error === null ? [] : [{ level: "error", msg: page_text("ed.notNumber") }]}
      saved_line={{ saved, reset }}
    >
      <input
        id={field_element_id(field.key)}
        class="ed-input"
        type="number"
        min={min}
        step={step}
        value={box.text}
        onInput={(event) => {
          const input = event.currentTarget;
          // A number box reports text that is no number as an empty value: that is no removal.
          if (input.validity.badInput) box.type(input.value, "not-number");
          else box.type(input.value);
        }}
      />
    </FieldFrame>
  );
}
