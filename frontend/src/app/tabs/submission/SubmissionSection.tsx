// The end of the releases tab for an app folder: the owner's own sends for review, per store.
import type { AppRecord } from "../../../lib/app_record";
import type { PortfolioSummary } from "../../../lib/portfolio_app";
import { page_text } from "../../../texts/page_text";
import { Section } from "../../../ui/Section";
import { AppleSubmitPanel } from "./AppleSubmitPanel";
import { PlayProductionPanel } from "./PlayProductionPanel";

export function SubmissionSection({ app, summary }: { app: AppRecord; summary: PortfolioSummary | null }) {
  if (!app.project || !summary || (!summary.apple && !summary.play)) return null;
  return (
    <Section title={page_text("sub.section")} icon="send">
      <p class="muted sub-note">{page_text("releases.ownerNote")}</p>
      <div class="sub-panels" data-cta="submission">
        {summary.apple && <AppleSubmitPanel app={app} summary={summary} />}
        {summary.play && <PlayProductionPanel app={app} summary={summary} />}
      </div>
    </Section>
  );
}
