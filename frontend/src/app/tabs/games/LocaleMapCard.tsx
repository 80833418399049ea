// "Game Center locale map": which Game Center locale each config language goes to, and the ones
// the tool suggests adding.
import { display_cut } from "../../../lib/display_cut";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { Chip } from "../../../ui/Chip";
import { drawn_rows, DRAWN_ROWS, MoreRows } from "../../../ui/MoreRows";
import { locale_map_view } from "./games_rules";
import type { GamesStatus } from "./games_status";

export function LocaleMapCard({ status }: { status: GamesStatus }) {
  const view = locale_map_view(status);
  if (view === null) return null;
  // The configured languages come first; the suggestions fill what is left of a screenful.
  const configured = drawn_rows(view.configured);
  const suggested = drawn_rows(view.suggested, DRAWN_ROWS - configured.length);
  return (
    <Card title={page_text("games.localeMap")} icon="globe" sub={page_text("games.localeMapSub")}>
      <ul class="games-locales">
        {configured.map(([language, locale]) => (
          <li key={`set:${language}`}>
            <span>
              <code>{display_cut(language)}</code> → <code>{display_cut(locale)}</code>
            </span>
            <Chip tone="ok" text={page_text("games.mapSet")} />
          </li>
        ))}
        {suggested.map((entry, index) => (
          // An id the answer repeats would give two lines one key.
          <li key={`suggested:${entry.id}:${index}`}>
            <code>{display_cut(entry.id)}</code>
            <span>
              <code>{display_cut(entry.from)}</code> → <code>{display_cut(entry.to)}</code>
            </span>
            <Chip tone="warn" text={page_text("games.mapSuggested")} />
          </li>
        ))}
      </ul>
      <MoreRows total={view.configured.length + view.suggested.length} />
      {view.hint && <p class="games-hint selectable">{view.hint}</p>}
    </Card>
  );
}
