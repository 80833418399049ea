// A listing field needs fixing when the tool reads it as missing or over its limit. The Store page
// head and the listings figures both count with this rule, so the two cannot tell different sums.

interface FieldState {
  state?: string | null;
}

interface PageFields {
  fields?: readonly (FieldState | null | undefined)[] | null;
}

export interface LocalePages {
  play?: PageFields | null;
  apple?: PageFields | null;
}

const needs_fixing = (field: FieldState | null | undefined) => field?.state === "missing" || field?.state === "over";

export function page_fields_to_fix(page: PageFields | null | undefined): number {
  return (page?.fields ?? []).filter(needs_fixing).length;
}

/** The fields to fix over every locale and both stores. */
export function fields_to_fix(locales: readonly (LocalePages | null | undefined)[] | null | undefined): number {
  return (locales ?? []).reduce((sum, locale) => sum + page_fields_to_fix(locale?.play) + page_fields_to_fix(locale?.apple), 0);
}
