import { CommandPalette } from "./CommandPalette";
import { usePaletteCommands } from "./use_palette_commands";

interface ShellPaletteProps {
  stepApp: (delta: 1 | -1) => void;
  onClose: () => void;
}

/** The palette over the shell's current state. */
export function ShellPalette({ stepApp, onClose }: ShellPaletteProps) {
  const commands = usePaletteCommands(stepApp);
  return <CommandPalette commands={commands} onClose={onClose} />;
}
