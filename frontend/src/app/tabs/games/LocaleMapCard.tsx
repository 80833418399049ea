// "Game Center locale map": which Game Center locale each config language goes to, and the ones
// the tool suggests adding.
import { useMemo } from "preact/hooks";
import { display_cut } from "../../../lib/display_cut";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { Chip } from "../../../ui/Chip";
import { LongList } from "../../../ui/LongList";
import { locale_map_view, type LocaleMapView } from "./games_rules";
import type { GamesStatus } from "./games_status";

type MapLine = { set: readonly [string, string] } | { suggested: LocaleMapView["suggested"][number] };

function map_lines(view: LocaleMapView): MapLine[] {
  // The configured languages come first, then the suggestions.
  return [...view.configured.map((set): MapLine => ({ set })), ...view.suggested.map((suggested): MapLine => ({ suggested }))];
}

function line(entry: MapLine, index: number) {
  if ("set" in entry) {
    const [language, locale] = entry.set;
    return (
      <li key={`set:${language}`}>
        <span>
          <code>{display_cut(language)}</code> → <code>{display_cut(locale)}</code>
        </span>
        <Chip tone="ok" text={page_text("games.mapSet")} />
      </li>
    );
  }
  const { id, from, to } = entry.suggested;
  return (
    // An id the answer repeats would give two lines one key.
    <li key={`suggested:${id}:${index}`}>
      <code>{display_cut(id)}</code>
      <span>
        <code>{display_cut(from)}</code> → <code>{display_cut(to)}</code>
      </span>
      <Chip tone="warn" text={page_text("games.mapSuggested")} />
    </li>
  );
}

export function LocaleMapCard({ status }: { status: GamesStatus }) {
  // Made once per answer: the list keeps its window while the lines stay the same.
  const view = useMemo(() => locale_map_view(status), [status]);
  const lines = useMemo(() => (view === null ? [] : map_lines(view)), [view]);
  if (view === null) return null;
  return (
    <Card title={page_text("games.localeMap")} icon="globe" sub={page_text("games.localeMapSub")}>
      <LongList class="games-locales" items={lines} item={line} />
      {view.hint && <p class="games-hint selectable">{view.hint}</p>}
    </Card>
  );
}
