// How the portfolio was last arranged, kept in the browser so the screen opens the same way. The
// search text is left out on purpose: a filter nobody remembers typing would hide apps.

export type PortfolioSort = "attention" | "recent" | "name";
export type PortfolioLayout = "cards" | "table";

export interface PortfolioPrefs {
  /** "all", "none" or a studio id. */
  studio: string;
  sort: PortfolioSort;
  group: boolean;
  layout: PortfolioLayout;
}

export const PORTFOLIO_PREFS_KEY = "ferroquill.portfolio.v1";

export const DEFAULT_PORTFOLIO_PREFS: Readonly<PortfolioPrefs> = { studio: "all", sort: "attention", group: true, layout: "cards" };

type PrefsStorage = Pick<Storage, "getItem" | "setItem">;

const SORTS: readonly string[] = ["attention", "recent", "name"];
const LAYOUTS: readonly string[] = ["cards", "table"];

function stored_record(storage: PrefsStorage | null): Record<string, unknown> {
  try {
    const parsed: unknown = JSON.parse(storage?.getItem(PORTFOLIO_PREFS_KEY) ?? "{}");
    return typeof parsed === "object" && parsed !== null && !Array.isArray(parsed) ? (parsed as Record<string, unknown>) : {};
  } catch {
    return {};
  }
}

/** Each member that is missing or of the wrong kind falls back to its default on its own. */
export function load_portfolio_prefs(storage: PrefsStorage | null): PortfolioPrefs {
  const stored = stored_record(storage);
  const { studio, sort, group, layout } = stored;
  return {
    studio: typeof studio === "string" && studio !== "" ? studio : DEFAULT_PORTFOLIO_PREFS.studio,
    sort: typeof sort === "string" && SORTS.includes(sort) ? (sort as PortfolioSort) : DEFAULT_PORTFOLIO_PREFS.sort,
    group: group !== false,
    layout: typeof layout === "string" && LAYOUTS.includes(layout) ? (layout as PortfolioLayout) : DEFAULT_PORTFOLIO_PREFS.layout,
  };
}

/**
 * Merges the change into what is stored (members this version does not know are kept) and writes
 * it back; a refused write only means the next start opens with the defaults.
 */
export function save_portfolio_prefs(storage: PrefsStorage | null, change: Partial<PortfolioPrefs>): void {
  try {
    storage?.setItem(PORTFOLIO_PREFS_KEY, JSON.stringify({ ...stored_record(storage), ...change }));
  } catch {
    // storage full or refused
  }
}
