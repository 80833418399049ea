// The choice above the renders: variant, language (with its counts) and "Only issues".
import { display_cut } from "../../../lib/display_cut";
import type { LanguageIssueCounts } from "../../../lib/store_data/screenshots";
import { page_text } from "../../../texts/page_text";

export interface RenderBarProps {
  variants: readonly string[];
  variant: string;
  langs: readonly LanguageIssueCounts[];
  lang: string | null;
  only_issues: boolean;
  onVariant: (id: string) => void;
  onLang: (lang: string) => void;
  onOnlyIssues: (on: boolean) => void;
}

/** Errors when there are any, else warnings; nothing for a clean language. */
function IssueCount({ errors, warnings }: { errors: number; warnings: number }) {
  if (errors > 0) return <span class="art-chip-issues bad">{errors}</span>;
  if (warnings > 0) return <span class="art-chip-issues warn">{warnings}</span>;
  return null;
}

const variant_name = (id: string) => (id === "" ? page_text("art.base") : page_text("art.variant", { id }));

export function RenderBar({ variants, variant, langs, lang, only_issues, onVariant, onLang, onOnlyIssues }: RenderBarProps) {
  return (
    <div class="art-bar">
      {variants.length > 1 && (
        <select class="select" aria-label={page_text("art.variant", { id: "" }).trim()} value={variant} onChange={(event) => onVariant((event.currentTarget as HTMLSelectElement).value)}>
          {variants.map((id) => (
            <option key={id} value={id}>
              {display_cut(variant_name(id))}
            </option>
          ))}
        </select>
      )}
      <div class="art-chips" role="group" aria-label={page_text("art.images")}>
        {langs.map((entry) => (
          <button key={entry.lang} type="button" class="btn btn-sm art-chip" aria-pressed={entry.lang === lang} onClick={() => onLang(entry.lang)}>
            {display_cut(entry.lang)}
            <span class="art-chip-count">{entry.tiles}</span>
            <IssueCount errors={entry.errors} warnings={entry.warnings} />
          </button>
        ))}
      </div>
      <label class="art-only">
        <input type="checkbox" checked={only_issues} onChange={(event) => onOnlyIssues((event.currentTarget as HTMLInputElement).checked)} />
        {page_text("art.onlyIssues")}
      </label>
    </div>
  );
}
