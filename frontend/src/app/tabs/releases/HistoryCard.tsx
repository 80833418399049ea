// Every version on the stores, newest first, one row per version with both stores side by side.
import type { AppRecord } from "../../../lib/app_record";
import { format_ago } from "../../../lib/format";
import { release_history, type HistoryRow, type ReleaseEntry } from "../../../lib/release_model";
import { useDataValue } from "../../../data/data_provider";
import { version_menu_items } from "../../../menus/version_menu";
import { useContextMenu } from "../../../menus/use_context_menu";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { EmptyLine } from "../../../ui/EmptyState";
import { PhaseChip } from "../../../ui/PhaseChip";
import { TableScroll } from "../../../ui/TableScroll";

const NONE = "–";

function build_text(release: ReleaseEntry | null): string {
  const build = release?.build;
  return build === null || build === undefined || build === "" ? NONE : String(build);
}

/** The version texts of the row as the stores wrote them, each once. */
function version_texts(row: HistoryRow): string {
  const texts = [row.ios?.version, row.android?.version].filter((text): text is string => Boolean(text));
  return texts.length > 0 ? [...new Set(texts)].join(" / ") : row.version;
}

// Store names are names, not texts to translate.
const headers = () => [page_text("col.version"), "App Store", page_text("col.build"), "Google Play", page_text("col.versionCode"), page_text("col.track")];

function Row({ app, row }: { app: AppRecord; row: HistoryRow }) {
  const data = useDataValue();
  const attach = useContextMenu();
  const menu = attach(
    () => [
      row.ios && { label: "App Store", submenu: version_menu_items(data, app, "ios", row.ios.version, row.ios.build) },
      row.android && { label: "Google Play", submenu: version_menu_items(data, app, "android", row.android.version, row.android.build) },
    ],
    `history:${row.version}`,
  );
  return (
    <tr onContextMenu={menu.onContextMenu}>
      <td class="mono-id">{version_texts(row)}</td>
      <td>{row.ios ? <PhaseChip release={row.ios} /> : NONE}</td>
      <td class="mono-id">{build_text(row.ios)}</td>
      <td>{row.android ? <PhaseChip release={row.android} /> : NONE}</td>
      <td class="mono-id">{build_text(row.android)}</td>
      <td>{row.android?.track || NONE}</td>
    </tr>
  );
}

export function HistoryCard({ app, entries, readAt }: { app: AppRecord; entries: readonly ReleaseEntry[]; readAt: string | null }) {
  const rows = release_history(entries);
  return (
    <Card
      title={page_text("releases.history")}
      icon="layers"
      sub={readAt ? page_text("releases.historySub", { when: format_ago(readAt) }) : undefined}
      actions={rows.length > 0 ? <span class="muted">{page_text("v2rel.versions", { count: rows.length })}</span> : undefined}
      pad={rows.length === 0}
    >
      {rows.length === 0 ? (
        <EmptyLine text={page_text("releases.noVersions")} />
      ) : (
        <TableScroll class="table-scroll">
          <table class="rel-history">
            <thead>
              <tr>
                {headers().map((header) => (
                  <th key={header} scope="col">
                    {header}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {rows.map((row) => (
                <Row key={row.version} app={app} row={row} />
              ))}
            </tbody>
          </table>
        </TableScroll>
      )}
    </Card>
  );
}
