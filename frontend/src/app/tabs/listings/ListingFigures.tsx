import { format_number, MISSING } from "../../../lib/format";
import { page_text } from "../../../texts/page_text";
import { Figure } from "../../../ui/Figure";
import type { Figures } from "./listings_view";
import { with_percent_sign } from "../../../texts/format_percent";

export function ListingFigures({ figures }: { figures: Figures }) {
  const { complete, to_fix, screenshots } = figures;
  return (
    <div class="rev-figures">
      <Figure icon="globe" label={page_text("lst.languages")} value={format_number(figures.languages)} sub={figures.language_names} />
      <Figure
        icon="check"
        label={page_text("lst.completeKpi")}
        value={complete === null ? MISSING : with_percent_sign(String(complete))}
        sub={page_text("lst.completeSub")}
        {...(complete !== null && complete < 100 ? { tone: "warn" as const } : {})}
      />
      <Figure
        icon="alert"
        label={page_text("lst.toFix")}
        value={to_fix === null ? MISSING : format_number(to_fix)}
        sub={page_text("lst.toFixSub")}
        {...(to_fix !== null && to_fix > 0 ? { tone: "bad" as const } : {})}
      />
      <Figure
        icon="image"
        label={page_text("lst.screenshots")}
        value={screenshots === null ? MISSING : format_number(screenshots)}
        sub={page_text(screenshots === null ? "lst.noRenders" : "lst.screenshotsSub")}
      />
    </div>
  );
}
