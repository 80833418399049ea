import { page_text } from "../../texts/page_text";
import { Figure } from "../../ui/Figure";
import type { ToolFigures } from "./tool_rows";

export function DependencyFigures({ figures }: { figures: ToolFigures }) {
  return (
    <div class="deps-figures">
      <Figure
        label={page_text("v2cfg.depsFound")}
        value={`${figures.found} / ${figures.total}`}
        {...(figures.found === figures.total ? { tone: "ok" as const } : {})}
        icon="check"
      />
      <Figure
        label={page_text("v2cfg.depsNeeds")}
        value={String(figures.needs)}
        {...(figures.needs > 0 ? { tone: "warn" as const } : {})}
        icon="alert"
      />
      <Figure label={page_text("v2cfg.depsInApp")} value={String(figures.inApp)} sub={page_text("v2cfg.depsInAppSub")} icon="database" />
    </div>
  );
}
