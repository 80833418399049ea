// A choice among fixed values; "Not set" removes the setting.
import { display_cut } from "../../../lib/display_cut";
import { page_text } from "../../../texts/page_text";
import { useFieldEdit } from "../edit_scope";
import { choice_config_op, choice_value, field_element_id, shown_value, with_current, type ChoiceOption } from "../field_rules";

export type { ChoiceOption };
import { FieldFrame } from "./FieldFrame";

export interface ChoiceFieldProps {
  label: string;
  path: string;
  saved: unknown;
  options: readonly ChoiceOption[];
  /** The field must hold a value: no "Not set" option. */
  required?: boolean | undefined;
  hint?: string | undefined;
  /** Shown instead of `hint` while the field holds no value, such as the store's default. */
  unset_hint?: string | undefined;
}

export function ChoiceField({ label, path, saved, options, required = false, hint, unset_hint }: ChoiceFieldProps) {
  const field = useFieldEdit(choice_config_op(path, ""), saved);
  const value = choice_value(shown_value(field.pending, saved));
  const listed = with_current(required ? options : [{ value: "", label: page_text("ed.notSet") }, ...options], value);
  return (
    <FieldFrame edit_key={field.key} label={label} dirty={field.pending !== undefined} hint={value === "" && unset_hint !== undefined ? unset_hint : hint}>
      <select
        id={field_element_id(field.key)}
        class="ed-input"
        value={value}
        onChange={(event) => field.set(choice_config_op(path, event.currentTarget.value))}
      >
        {listed.map((option) => (
          <option key={option.value} value={option.value}>
            {display_cut(option.label)}
          </option>
        ))}
      </select>
    </FieldFrame>
  );
}

export function yes_no_options(): ChoiceOption[] {
  return [
    { value: "true", label: page_text("common.yes") },
    { value: "false", label: page_text("common.no") },
  ];
}
