import clsx from "clsx";
import { AppIcon } from "../../ui/AppIcon";
import { Icon } from "../../ui/Icon";
import type { PaletteCommand } from "./palette_command";

interface PaletteOptionProps {
  id: string;
  command: PaletteCommand;
  selected: boolean;
  onPoint: () => void;
  onRun: () => void;
}

export function PaletteOption({ id, command, selected, onPoint, onRun }: PaletteOptionProps) {
  return (
    <div
      id={id}
      role="option"
      aria-selected={selected}
      class={clsx("palette-option", selected && "selected")}
      onMouseMove={() => {
        if (!selected) onPoint();
      }}
      // The input keeps the focus, so typing goes on after a click elsewhere in the list.
      onMouseDown={(event) => event.preventDefault()}
      onClick={onRun}
    >
      {command.app ? (
        <AppIcon name={command.app.name} image={command.app.icon} class="palette-app-icon" />
      ) : (
        <Icon name={command.icon ?? "arrowRight"} />
      )}
      <span class="palette-option-title">{command.title}</span>
      {command.hint && <span class="palette-option-hint">{command.hint}</span>}
    </div>
  );
}
