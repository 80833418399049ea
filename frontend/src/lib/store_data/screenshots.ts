// The store art tab's review of rendered screenshots: rows of tiles per variant and language.
import { part_data, type ReadPart } from "./read_part";

export interface ShotIssue {
  readonly level: string;
}

export interface ShotTile {
  readonly issues?: readonly ShotIssue[] | null;
}

export interface ShotRow<T extends ShotTile = ShotTile> {
  readonly issues?: readonly ShotIssue[] | null;
  readonly tiles?: readonly T[] | null;
}

export interface ShotLanguage<R extends ShotRow = ShotRow> {
  readonly lang: string;
  readonly rows?: readonly R[] | null;
}

export interface ShotVariant<R extends ShotRow = ShotRow> {
  readonly id: string;
  readonly langs?: readonly ShotLanguage<R>[] | null;
}

export interface ScreenshotData<R extends ShotRow = ShotRow> {
  readonly variants?: readonly ShotVariant<R>[] | null;
}

export interface VariantChoice {
  readonly variant?: string | null;
  readonly lang?: string | null;
  readonly onlyIssues?: boolean;
}

export interface LanguageIssueCounts {
  lang: string;
  errors: number;
  warnings: number;
  tiles: number;
}

// A choice that no longer exists (the variant or language was removed by a new render) falls back
// to the first one rather than to an empty screen.
function chosen_variant<R extends ShotRow>(data: ReadPart<ScreenshotData<R>>, id: string | null | undefined) {
  const variants = part_data(data)?.variants ?? [];
  return variants.find((variant) => variant.id === id) ?? variants[0];
}

const has_issues = (item: { readonly issues?: readonly ShotIssue[] | null }) => (item.issues?.length ?? 0) > 0;

export function variant_rows<R extends ShotRow>(data: ReadPart<ScreenshotData<R>>, choice: VariantChoice): R[] {
  const langs = chosen_variant(data, choice.variant)?.langs ?? [];
  const language = langs.find((entry) => entry.lang === choice.lang) ?? langs[0];
  const rows = language?.rows ?? [];
  if (!choice.onlyIssues) return [...rows];
  return rows
    .map((row) => (has_issues(row) ? row : { ...row, tiles: (row.tiles ?? []).filter(has_issues) }))
    .filter((row) => has_issues(row) || (row.tiles?.length ?? 0) > 0);
}

export function variant_issue_counts(
  data: ReadPart<ScreenshotData>,
  variantId: string | null | undefined,
): LanguageIssueCounts[] {
  return (chosen_variant(data, variantId)?.langs ?? []).map(({ lang, rows }) => {
    const counts = { lang, errors: 0, warnings: 0, tiles: 0 };
    const add = (issues: readonly ShotIssue[] | null | undefined) => {
      for (const { level } of issues ?? []) {
        if (level === "error") counts.errors += 1;
        else if (level === "warn") counts.warnings += 1;
      }
    };
    for (const row of rows ?? []) {
      add(row.issues);
      for (const tile of row.tiles ?? []) add(tile.issues);
      counts.tiles += row.tiles?.length ?? 0;
    }
    return counts;
  });
}
