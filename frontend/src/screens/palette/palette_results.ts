// What the palette lists for a query, and how the selection moves through it.
import { match_score } from "./match_score";
import type { PaletteCommand } from "./palette_command";

export interface PaletteResult {
  command: PaletteCommand;
  /** Set on the first entry of each group while nothing is typed. */
  heading: string | null;
}

/** A command is found by its title, or a little less well by its group, title and keywords together. */
export function command_score(query: string, command: PaletteCommand): number {
  const everything = [command.group, command.title, command.keywords].filter(Boolean).join(" ");
  return Math.max(match_score(query, command.title), match_score(query, everything) - 1);
}

/**
 * Nothing typed: every command in list order under its group headings. Otherwise the commands that
 * match, best first; equal scores keep the list order.
 */
export function palette_results(commands: readonly PaletteCommand[], query: string): PaletteResult[] {
  if (query.trim() === "") {
    return commands.map((command, index) => ({
      command,
      heading: index === 0 || commands[index - 1]?.group !== command.group ? command.group : null,
    }));
  }
  return commands
    .map((command, index) => ({ command, index, score: command_score(query, command) }))
    .filter((scored) => scored.score >= 0)
    .sort((a, b) => b.score - a.score || a.index - b.index)
    .map(({ command }) => ({ command, heading: null }));
}

/** The selection after Down (+1) or Up (-1): it stops at the ends. */
export function moved_selection(selected: number, delta: 1 | -1, count: number): number {
  if (count === 0) return 0;
  return Math.min(count - 1, Math.max(0, selected + delta));
}
