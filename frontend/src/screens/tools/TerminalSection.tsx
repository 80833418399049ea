import { page_text } from "../../texts/page_text";
import { Icon } from "../../ui/Icon";
import { Section } from "../../ui/Section";
import type { DepsActions } from "./deps_actions";

const COMMANDS = ["ferroquill doctor", "bun add -d playwright", "brew install ffmpeg"] as const;

export function TerminalSection({ actions }: { actions: DepsActions }) {
  return (
    <Section title={page_text("deps.terminal")} icon="terminal" sub={page_text("deps.terminalSub")}>
      <ul class="deps-commands">
        {COMMANDS.map((command) => {
          const label = page_text("deps.copy", { command });
          return (
            <li key={command}>
              <code class="selectable">{command}</code>
              <button type="button" class="btn btn-ghost btn-icon" aria-label={label} title={label} onClick={() => actions.copy(command)}>
                <Icon name="copy" />
              </button>
            </li>
          );
        })}
      </ul>
    </Section>
  );
}
