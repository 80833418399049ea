import clsx from "clsx";
import type { ComponentChildren } from "preact";
import { Icon } from "./Icon";
import type { IconName } from "./icon_names";

export interface SegmentOption<V extends string> {
  value: V;
  label: ComponentChildren;
  icon?: IconName;
}

export interface SegmentedControlProps<V extends string> {
  value: V;
  options: readonly SegmentOption<V>[];
  onChange: (value: V) => void;
  label: string;
}

export function SegmentedControl<V extends string>({ value, options, onChange, label }: SegmentedControlProps<V>) {
  return (
    <div class="seg" role="group" aria-label={label}>
      {options.map((option) => {
        const current = option.value === value;
        return (
          <button
            key={option.value}
            type="button"
            class={clsx("seg-btn", current && "on")}
            aria-pressed={current}
            onClick={() => onChange(option.value)}
          >
            {option.icon && <Icon name={option.icon} size={14} weight={current ? "fill" : "regular"} />}
            {option.label}
          </button>
        );
      })}
    </div>
  );
}
