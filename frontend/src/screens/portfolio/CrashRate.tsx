import { page_text } from "../../texts/page_text";
import { Chip } from "../../ui/Chip";
import { Sparkline } from "../../ui/Sparkline";
import type { CrashLine } from "./crash_line";

export function CrashRate({ line }: { line: CrashLine }) {
  switch (line.kind) {
    case "series":
      return (
        <span class={`pf-crash tone-${line.tone}`} title={line.title}>
          <Sparkline
            values={line.values}
            threshold={line.threshold}
            tone={line.tone}
            label={`${page_text("pf.crash")}: ${line.rate}`}
            compact
          />
          <span class="pf-crash-rate">{line.rate}</span>
        </span>
      );
    case "unreadable":
      return <Chip tone="warn" text={line.text} title={line.title} />;
    case "note":
      return <span class="pf-crash muted">{line.text}</span>;
  }
}
