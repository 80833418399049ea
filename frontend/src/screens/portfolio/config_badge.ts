// The one-badge summary of an app folder's config check, and the table's config cell around it.
import { MISSING } from "../../lib/format";
import type { PortfolioApp } from "../../lib/portfolio_app";
import type { Tone } from "../../lib/tone";
import { page_text } from "../../texts/page_text";
import type { PortfolioRow } from "./portfolio_row";

export interface ConfigBadge {
  text: string;
  tone: Tone;
}

export function config_badge(entry: PortfolioApp | undefined): ConfigBadge {
  if (!entry) return { text: page_text("check.notChecked"), tone: "neutral" };
  if ((entry.errors?.length ?? 0) > 0 || !entry.check) return { text: page_text("check.notLoaded"), tone: "bad" };
  const problems = entry.check.problems?.length ?? 0;
  if (problems > 0) return { text: page_text("check.problems", { count: problems }), tone: "bad" };
  const warnings = entry.check.warnings?.length ?? 0;
  if (warnings > 0) return { text: page_text("check.warnings", { count: warnings }), tone: "warn" };
  return { text: page_text("check.ok"), tone: "ok" };
}

/** A store-only app has no config to check: a dash, no badge. */
export function config_cell({ app, e }: Pick<PortfolioRow, "app" | "e">): ConfigBadge | string {
  if (!app.project) return MISSING;
  if (app.project.missing) return { text: page_text("folder.missingShort"), tone: "bad" };
  return config_badge(e);
}
