// The art of an app as the tool reads it: what is live on both stores ("art.live") and what the app
// folder's renders folder holds with the local store checks ("project.renders").

export type ArtStore = "apple" | "play";
export type LiveState = "same" | "differs" | "missing" | "n/a";

export interface LiveTile {
  index: number;
  thumb: string;
  w?: number | null;
  h?: number | null;
  state?: LiveState | string;
}

export interface LiveStore {
  store: ArtStore;
  ok: boolean;
  images?: number | null;
  version?: string | null;
  error?: string | null;
}

export interface LiveSet {
  store: ArtStore;
  locale?: string;
  type?: string;
  label: string;
  lang: string;
  size: string;
  tiles: LiveTile[];
}

export interface LiveArt {
  stores?: LiveStore[];
  icons?: (LiveTile & { store: ArtStore })[];
  sets?: LiveSet[];
}

export interface RenderIssue {
  level: "error" | "warn" | string;
  msg: string;
}

export interface RenderTile {
  name: string;
  src: string;
  kind: "image" | "video" | string;
  poster?: string | null;
  w?: number | null;
  h?: number | null;
  bytes?: number | null;
  issues?: RenderIssue[];
}

export interface RenderRow {
  label: string;
  size: string;
  store: ArtStore | string;
  issues?: RenderIssue[];
  tiles?: RenderTile[];
}

export interface Renders {
  dir?: string | null;
  generated?: string | null;
  totals?: { images?: number; videos?: number; errors?: number; warnings?: number };
  variants?: { id: string; langs?: { lang: string; rows?: RenderRow[] }[] }[];
}

export const DEFAULT_RENDERS_DIR = "store/renders";

export function renders_dir(renders: Renders | null | undefined): string {
  return renders?.dir || DEFAULT_RENDERS_DIR;
}
