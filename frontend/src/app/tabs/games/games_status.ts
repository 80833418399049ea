// The "games.status" answer: Game Center and Play Games Services against the folder's config.

export interface StorePlan {
  readonly action?: string;
  readonly changed?: readonly string[] | null;
  /** Game Center only: each language's own plan. */
  readonly locales?: readonly { locale?: string; action?: string }[] | null;
}

export interface GameItem {
  readonly kind?: string;
  readonly id?: string;
  readonly name?: string;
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
  readonly id?: string;
  readonly store?: string;
  readonly level?: string;
  readonly msg?: string;
  readonly fix?: string;
}

export interface GamesStatus {
  readonly apple?: AppleSide | null;
  readonly play?: PlaySide | null;
  readonly findings?: readonly GameFinding[] | null;
  readonly links?: readonly { label?: string; url?: string }[] | null;
  readonly playApiDisabled?: { title?: string; url?: string } | null;
  readonly items?: readonly GameItem[] | null;
  readonly localeMap?: {
    readonly configured?: Readonly<Record<string, string>> | null;
    readonly suggested?: readonly { id?: string; from?: string; to?: string }[] | null;
  } | null;
}
