// The portfolio screen's apps as a table, one line per app as the screen's filter shows them.
import type { PortfolioApp } from "../lib/portfolio_app";
import { csv_text } from "./csv";

export interface PortfolioExportRow {
  name: string;
  /** The studio's name; none when the app is in no studio. */
  studio: string | null;
  /** The app's live portfolio entry, else its offline one. */
  entry: PortfolioApp | null | undefined;
}

const HEADER = [
  "app",
  "studio",
  "ios bundle id",
  "android package",
  "ios version",
  "ios state",
  "android version",
  "android state",
  "next version",
  "config problems",
  "config warnings",
];

export function portfolio_csv(rows: readonly PortfolioExportRow[]): string {
  return csv_text(
    HEADER,
    rows.map(({ name, studio, entry }) => {
      const platforms = entry?.app?.platforms;
      const current = entry?.release?.current;
      const check = entry?.check;
      return [
        name,
        studio ?? "",
        platforms?.ios?.bundleId,
        platforms?.android?.packageName,
        current?.ios?.version,
        current?.ios?.phase,
        current?.android?.version,
        current?.android?.phase,
        entry?.release?.next?.version,
        check?.problems?.length,
        check?.warnings?.length,
      ];
    }),
  );
}
