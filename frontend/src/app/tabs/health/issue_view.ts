// One shape for a Google Play issue and an App Store diagnostic signature, so that one detail view
// and one report serve both stores.
import type { AppleSignature, PlayIssue } from "./health_data";

export type IssueStore = "play" | "apple";

export interface ValueRange {
  first: string | null;
  last: string | null;
}

export interface IssueView {
  store: IssueStore;
  title: string;
  kind: string;
  where: string | null;
  reports: number | null;
  users: number | null;
  versions: ValueRange | null;
  os: ValueRange | null;
  lastSeen: string | null;
  url: string | null;
  weight: number | null;
  build: string | null;
  /** The arguments of its "health.issue" read; null when the store gave the issue no id. */
  sampleArgs: { issue: string } | { signature: string } | null;
}

const text_of = (value: string | number | null | undefined): string | null =>
  value === null || value === undefined || value === "" ? null : String(value);

const number_of = (value: number | null | undefined): number | null =>
  typeof value === "number" && Number.isFinite(value) ? value : null;

function range(first: string | number | null | undefined, last: string | number | null | undefined): ValueRange | null {
  const from = text_of(first);
  const to = text_of(last);
  return from === null && to === null ? null : { first: from, last: to };
}

// The page opens the console page in the system's browser: only a web page, never another scheme.
function console_url(uri: string | null | undefined): string | null {
  return typeof uri === "string" && uri.startsWith("https://") ? uri : null;
}

export function play_issue_view(issue: PlayIssue): IssueView {
  const id = text_of(issue.id);
  return {
    store: "play",
    title: text_of(issue.cause) ?? text_of(issue.location) ?? "?",
    kind: issue.type === "ANR" ? "ANR" : (text_of(issue.type) ?? ""),
    where: text_of(issue.location),
    reports: number_of(issue.reports),
    users: number_of(issue.users),
    versions: range(issue.firstVersion, issue.lastVersion),
    os: range(issue.firstOs, issue.lastOs),
    lastSeen: text_of(issue.lastSeen),
    url: console_url(issue.uri),
    weight: null,
    build: null,
    sampleArgs: id === null ? null : { issue: id },
  };
}

export function apple_signature_view(signature: AppleSignature): IssueView {
  const id = text_of(signature.id);
  const kind = text_of(signature.type) ?? "";
  return {
    store: "apple",
    title: text_of(signature.signature) ?? kind,
    kind,
    where: null,
    reports: null,
    users: null,
    versions: null,
    os: null,
    lastSeen: null,
    url: null,
    weight: number_of(signature.weight),
    build: text_of(signature.build),
    sampleArgs: id === null ? null : { signature: id },
  };
}

/** "240 – 250", one value when both are the same or one is missing, "–" for none. */
export function range_text(range: ValueRange | null): string {
  const first = range?.first ?? null;
  const last = range?.last ?? null;
  if (first === null && last === null) return "–";
  if (first === null || last === null || first === last) return (first ?? last) as string;
  return `${first} – ${last}`;
}
