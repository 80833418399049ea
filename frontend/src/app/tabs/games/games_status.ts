// The "games.status" answer: Game Center and Play Games Services against the folder's config.
import { count, flag, label, list, map_of, record, text, type Reader } from "../../../lib/answer_shape";

export interface StorePlan {
  readonly action?: string | null;
  readonly changed?: readonly string[] | null;
  /** Game Center only: each language's own plan. */
  readonly locales?: readonly { locale?: string | null; action?: string | null }[] | null;
}

export interface GameItem {
  readonly kind?: string | null;
  readonly id?: string | null;
  readonly name?: string | null;
  readonly points?: number | null;
  readonly hidden?: boolean | null;
  readonly locales?: readonly string[] | null;
  readonly ios?: boolean | null;
  readonly android?: boolean | null;
  readonly apple?: StorePlan | null;
  readonly play?: StorePlan | null;
}

export interface Counts {
  readonly leaderboards?: number | null;
  readonly achievements?: number | null;
}

interface SideBase extends Counts {
  readonly error?: string | null;
  readonly config?: Counts | null;
  readonly changes?: readonly string[] | null;
}

export interface AppleSide extends SideBase {
  readonly enabled?: boolean | null;
  readonly capability?: boolean | null;
  readonly versionEnabled?: boolean | null;
  readonly version?: string | null;
}

export interface PlaySide extends SideBase {
  readonly appId?: string | null;
  readonly resource?: string | null;
}

export interface GameFinding {
  readonly id?: string | null;
  readonly store?: string | null;
  readonly level?: string | null;
  readonly msg?: string | null;
  readonly fix?: string | null;
}

export interface GamesStatus {
  readonly apple?: AppleSide | null;
  readonly play?: PlaySide | null;
  readonly findings?: readonly GameFinding[] | null;
  readonly links?: readonly { label?: string | null; url?: string | null }[] | null;
  readonly playApiDisabled?: { title?: string | null; url?: string | null } | null;
  readonly items?: readonly GameItem[] | null;
  readonly localeMap?: {
    readonly configured?: Readonly<Record<string, string>> | null;
    readonly suggested?: readonly { id?: string | null; from?: string | null; to?: string | null }[] | null;
  } | null;
}

const store_plan = record({ action: text, changed: list(text), locales: list(record({ locale: text, action: text })) });
const counts = { leaderboards: count, achievements: count };
const side_base = { ...counts, error: text, config: record(counts), changes: list(text) };

const findings = list(record({ id: text, store: text, level: text, msg: text, fix: text }));
const play_api_disabled = record({ title: text, url: text });

export const read_games_status: Reader<GamesStatus> = record({
  apple: record({ ...side_base, enabled: flag, capability: flag, versionEnabled: flag, version: label }),
  play: record({ ...side_base, appId: text, resource: text }),
  findings,
  links: list(record({ label: text, url: text })),
  playApiDisabled: play_api_disabled,
  items: list(
    record({
      kind: text,
      id: text,
      name: text,
      points: count,
      hidden: flag,
      locales: list(text),
      ios: flag,
      android: flag,
      apple: store_plan,
      play: store_plan,
    }),
  ),
  localeMap: record({ configured: map_of(text), suggested: list(record({ id: text, from: text, to: text })) }),
});

/**
 * What the app screen's next step looks at, read as the tab reads it, so a damaged member counts
 * alike in both; not the items, which a config may list by the thousand and the tab reads anyway.
 */
export const read_games_next_step = record({
  playApiDisabled: play_api_disabled,
  findings,
  apple: record({ changes: side_base.changes }),
  play: record({ changes: side_base.changes }),
});
