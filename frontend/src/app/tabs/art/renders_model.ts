// The renders part's choices over "project.renders": the variant, the language and its rows.
import { kept_choice } from "../../../lib/kept_choice";
import { variant_issue_counts, variant_rows, type LanguageIssueCounts } from "../../../lib/store_data/screenshots";
import type { RenderRow, RenderTile, Renders } from "./art_data";

export interface RendersChoice {
  variant: string | null;
  lang: string | null;
  onlyIssues: boolean;
}

export interface RendersShown {
  variants: string[];
  variant: string;
  langs: LanguageIssueCounts[];
  lang: string | null;
  rows: RenderRow[];
  tiles: RenderTile[];
  /** No file in any variant or language. */
  empty: boolean;
  languages: number;
}

export function renders_shown(renders: Renders, choice: RendersChoice): RendersShown {
  const variants = (renders.variants ?? []).map((variant) => variant.id);
  const variant = kept_choice(choice.variant, variants) ?? "";
  const langs = variant_issue_counts(renders, variant);
  const lang = kept_choice(choice.lang, langs.map((entry) => entry.lang));
  const rows = lang === null ? [] : variant_rows<RenderRow>(renders, { variant, lang, onlyIssues: choice.onlyIssues });
  const all_langs = new Set((renders.variants ?? []).flatMap((entry) => (entry.langs ?? []).map((language) => language.lang)));
  const files = (renders.variants ?? []).some((entry) => (entry.langs ?? []).some((language) => (language.rows ?? []).some((row) => (row.tiles ?? []).length > 0)));
  return { variants, variant, langs, lang, rows, tiles: rows.flatMap((row) => row.tiles ?? []), empty: !files, languages: all_langs.size };
}

/** "shots.render" for the chosen language, naming a variant only when it is not the base; all languages without one. */
export function render_args(lang: string | null, variant: string): Record<string, string> {
  if (lang === null) return {};
  return variant === "" ? { lang } : { lang, variant };
}
