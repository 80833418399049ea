// The ASO audit of the folder, offline: the keyword field, the rank trend and the next steps.
import type { ReadView } from "../../../data/read_hooks";
import { format_date } from "../../../lib/format";
import { page_clock } from "../../../lib/page_clock";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { Figure } from "../../../ui/Figure";
import { ErrorNotice } from "../../../ui/Notice";
import { ReadControl } from "../../../ui/ReadControl";
import { Skeleton } from "../../../ui/Skeleton";
import { UnusableNotice } from "../../../ui/UnusableNotice";
import { memo } from "../../../ui/memo";
import { display_cut } from "../../../lib/display_cut";
import { coverage_gaps, keyword_field_tile, rank_lines, ranked_count } from "./aso_view";
import type { AsoAudit } from "./growth_data";
import { RankChart } from "./RankChart";
import { NextActions, RankTable } from "./RankTable";

const day = (date: string | null | undefined) => format_date(date ?? undefined, page_clock.now());

function Tiles({ audit }: { audit: AsoAudit }) {
  const field = keyword_field_tile(audit);
  const drafts = audit.drafts ?? [];
  const ranked = ranked_count(audit);
  const gaps = coverage_gaps(audit);
  return (
    <div class="gr-tiles">
      <Figure
        label={page_text("gr.asoField")}
        value={page_text(field.kind === "errors" ? "gr.asoErrors" : "gr.asoWarnings", { count: field.count })}
        tone={field.tone}
        sub={drafts.length > 0 ? page_text("gr.asoDrafts", { locales: display_cut(drafts.join(", ")) }) : page_text("gr.asoFieldSub")}
      />
      <Figure
        label={page_text("gr.asoRanked")}
        value={ranked ? `${ranked.ranked}/${ranked.all}` : "–"}
        sub={ranked ? page_text("gr.asoLatest", { date: day(audit.ranks?.latest) }) : page_text("gr.asoNoRanks")}
      />
      <Figure
        label={page_text("gr.asoGaps")}
        value={gaps === null ? "–" : String(gaps)}
        sub={gaps === null ? page_text("gr.asoNoCompetitors") : page_text("gr.asoGapsSub", { date: day(audit.competitors?.date) })}
      />
    </div>
  );
}

// Drawn again only for another audit: the page draws again at every step of any read.
const AsoFindings = memo(function AsoFindings({ audit }: { audit: AsoAudit }) {
  const lines = rank_lines(audit);
  return (
    <>
      <Tiles audit={audit} />
      {lines.length > 0 && <RankChart dates={audit.ranks?.dates ?? []} lines={lines} />}
      <RankTable audit={audit} />
      <NextActions audit={audit} />
    </>
  );
});

export function AsoCard({ read }: { read: ReadView<AsoAudit> }) {
  const audit = read.data;
  return (
    <Card
      title={page_text("gr.aso")}
      icon="search"
      sub={audit?.generated ? page_text("gr.asoSub", { date: day(audit.generated) }) : page_text("gr.asoSubNone")}
      actions={<ReadControl state={read} />}
    >
      {audit === null ? (
        read.error ? (
          <ErrorNotice error={read.error} />
        ) : read.unusable ? (
          <UnusableNotice />
        ) : (
          <Skeleton lines={3} block />
        )
      ) : (
        <>
          {read.error && <ErrorNotice error={read.error} keep />}
          <AsoFindings audit={audit} />
          <p class="muted small gr-note">{page_text("gr.asoReading")}</p>
        </>
      )}
    </Card>
  );
}
