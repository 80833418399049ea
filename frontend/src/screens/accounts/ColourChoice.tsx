import clsx from "clsx";
import { useId } from "preact/hooks";
import type { StudioColor } from "../../host/host_records";
import { page_text } from "../../texts/page_text";
import { Icon } from "../../ui/Icon";
import { STUDIO_COLORS } from "./key_forms";

interface ColourChoiceProps {
  value: StudioColor;
  onChange: (color: StudioColor) => void;
  disabled?: boolean;
}

/** The studio colours as a radio group of swatches; arrows move the choice as in any radio group. */
export function ColourChoice({ value, onChange, disabled }: ColourChoiceProps) {
  const label = useId();
  const move = (event: KeyboardEvent) => {
    const step = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[event.key];
    if (step === undefined) return;
    event.preventDefault();
    const next = STUDIO_COLORS[(STUDIO_COLORS.indexOf(value) + step + STUDIO_COLORS.length) % STUDIO_COLORS.length] ?? value;
    onChange(next);
    const group = event.currentTarget as HTMLElement;
    requestAnimationFrame(() => group.querySelector<HTMLElement>(`[data-color="${next}"]`)?.focus());
  };
  return (
    <div class="acc-field">
      <span class="acc-label" id={label}>
        {page_text("studio.color")}
      </span>
      <div class="swatches" role="radiogroup" aria-labelledby={label} onKeyDown={move}>
        {STUDIO_COLORS.map((color) => (
          <button
            key={color}
            type="button"
            role="radio"
            data-color={color}
            class={clsx("swatch", `studio-${color}`)}
            aria-checked={color === value}
            aria-label={page_text(`color.${color}`)}
            title={page_text(`color.${color}`)}
            tabIndex={color === value ? 0 : -1}
            disabled={disabled}
            onClick={() => onChange(color)}
          >
            {color === value && <Icon name="check" size={14} weight="bold" />}
          </button>
        ))}
      </div>
    </div>
  );
}
