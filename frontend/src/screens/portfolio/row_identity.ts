// Who an app of the portfolio is, as its card and its table row name it: the name, the store id
// under it, and the stores it is on.
import type { PortfolioApp, StoreSide } from "../../lib/portfolio_app";
import type { PortfolioRow } from "./portfolio_row";

/** A folder app takes the name its config gives once the tool has read it; the folder name stands in until then. */
export function shown_name({ app, e }: Pick<PortfolioRow, "app" | "e">): string {
  const read_name = app.project ? e?.app?.name?.trim() : undefined;
  return read_name || app.name;
}

type Platforms = NonNullable<NonNullable<PortfolioApp["app"]>["platforms"]>;

function platform_of<S extends StoreSide>(entry: PortfolioApp | undefined, store: S): Platforms[S] | null {
  return entry?.app?.platforms?.[store] ?? null;
}

/**
 * A side counts when the app has that store's app, or its portfolio entry lists that platform: a
 * folder's config can name a store app that no imported account list holds yet.
 */
export function has_store_side({ app, e }: Pick<PortfolioRow, "app" | "e">, store: StoreSide): boolean {
  return app[store] !== null || platform_of(e, store) !== null;
}

/**
 * Whether anything says which stores the app is on: a store app of an imported list, or a read
 * that listed its platforms. Until then no side can be called absent; it is only not read.
 */
export function stores_known({ app, e }: Pick<PortfolioRow, "app" | "e">): boolean {
  return app.ios !== null || app.android !== null || Boolean(e?.app?.platforms);
}

/** The App Store bundle id, else the Play package name; null when neither is known. */
export function store_id({ app, e }: Pick<PortfolioRow, "app" | "e">): string | null {
  const candidates = [
    app.ios?.app.bundleId,
    platform_of(e, "ios")?.bundleId,
    app.android?.app.id,
    platform_of(e, "android")?.packageName,
  ];
  return candidates.find((id): id is string => typeof id === "string" && id.trim() !== "")?.trim() ?? null;
}
