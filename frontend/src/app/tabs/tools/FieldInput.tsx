// One argument's field: a box, a choice, a number or a text, as its description asks.
import { page_text } from "../../../texts/page_text";
import type { FormField } from "./method_form";

interface FieldInputProps {
  id: string;
  field: FormField;
  value: string | boolean | undefined;
  onChange: (value: string | boolean) => void;
}

function text_of(value: string | boolean | undefined): string {
  return typeof value === "string" ? value : "";
}

export function FieldInput({ id, field, value, onChange }: FieldInputProps) {
  const label = (
    <label for={id} class="tool-field-label">
      {field.label}
    </label>
  );
  if (field.kind === "boolean") {
    return (
      <div class="tool-field tool-field-box">
        <input id={id} type="checkbox" checked={value === true} title={field.description || undefined} onChange={(event) => onChange(event.currentTarget.checked)} />
        {label}
      </div>
    );
  }
  if (field.kind === "choice") {
    return (
      <div class="tool-field">
        {label}
        <select id={id} class="input" value={text_of(value)} onChange={(event) => onChange(event.currentTarget.value)}>
          <option value="">{field.defaultText === null ? "–" : page_text("tools.default", { value: field.defaultText })}</option>
          {field.options.map((option) => (
            <option key={option} value={option}>
              {option}
            </option>
          ))}
        </select>
      </div>
    );
  }
  return (
    <div class="tool-field">
      {label}
      <input
        id={id}
        class="input"
        type={field.kind === "number" ? "number" : "text"}
        value={text_of(value)}
        placeholder={field.description || undefined}
        required={field.required}
        {...(field.kind === "number" && field.integer ? { step: 1 } : {})}
        {...(field.minimum !== null ? { min: field.minimum } : {})}
        {...(field.maximum !== null ? { max: field.maximum } : {})}
        {...(field.pattern !== null && field.kind === "text" ? { pattern: field.pattern } : {})}
        onInput={(event) => onChange(event.currentTarget.value)}
      />
    </div>
  );
}
