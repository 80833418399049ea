import clsx from "clsx";
import type { ComponentChildren } from "preact";
import { useId } from "preact/hooks";

export interface AccountFieldProps {
  label: string;
  value: string;
  onInput: (value: string) => void;
  maxLength: number;
  placeholder?: string;
  disabled?: boolean;
  invalid?: boolean;
  hint?: ComponentChildren;
  mono?: boolean;
  inputMode?: "text" | "numeric";
  /** Rewrites what is typed (upper case, say) in place, keeping the caret where the user typed. */
  transform?: (typed: string) => string;
}

function typed_value(field: HTMLInputElement, transform: ((typed: string) => string) | undefined): string {
  if (!transform) return field.value;
  const next = transform(field.value);
  if (next !== field.value) {
    const caret = Math.min(field.selectionStart ?? next.length, next.length);
    field.value = next;
    field.setSelectionRange(caret, caret);
  }
  return next;
}

/** A labelled one-line field; the hint is tied to it for screen readers. */
export function AccountField({ label, value, onInput, maxLength, placeholder, disabled, invalid = false, hint, mono = false, inputMode, transform }: AccountFieldProps) {
  const id = useId();
  return (
    <div class="acc-field">
      <label for={id}>{label}</label>
      <input
        id={id}
        type="text"
        class={clsx(mono && "mono")}
        value={value}
        maxLength={maxLength}
        placeholder={placeholder}
        disabled={disabled}
        inputMode={inputMode}
        spellcheck={false}
        autocomplete="off"
        aria-invalid={invalid || undefined}
        aria-describedby={hint ? `${id}-hint` : undefined}
        onInput={(event) => onInput(typed_value(event.currentTarget, transform))}
      />
      {hint && (
        <span id={`${id}-hint`} class="acc-hint">
          {hint}
        </span>
      )}
    </div>
  );
}
