// The stand-in tool's read methods as the page tests answer them: the stored answers of the sample
// apps (cli-sim/src/read_engine.cpp), and the computed reads the views depend on: apple.status and
// play.status (cli-sim/src/store_reads.cpp), reviews.list of the reviews tab's 30 days and
// reviews.drafts before any draft is written (cli-sim/src/methods/folder_reads.cpp), and the
// current prices with or without equalized App Store prices. The tool's other computed reads
// (listing.live, the folder's own listings and pictures) get no answer here.
import type { Json, JsonObject, MethodDeclaration, SampleApp, SampleRelease, StoredRead } from "./sample_store";
import { command_line, line_tag, succeeded, type RunParts, type ToolRunResult } from "./tool_runs";

/** The App Store's request budget as the tool reports it after one request. */
const APPLE_QUOTA = { store: "apple", limit: 3600, remaining: 3589, throttled: false };

export interface ReadAnswer {
  /** The call's `args` that pick this answer; none for the answer to any arguments. */
  args: JsonObject | null;
  result: ToolRunResult;
}

/** What the tool knows of the app it is asked about. */
export interface ToolTarget {
  /** The folder's app name, or for a store-only app the bundle id or package name. */
  name: string;
  in_folder: boolean;
  ios: boolean;
  android: boolean;
}

function stored_lines(declared: MethodDeclaration, target: ToolTarget, read: StoredRead): string[] {
  const lines = read.lines ?? [];
  if (lines.length === 0) return [`[${line_tag(declared)}] ${declared.title}: ${target.name}`];
  return lines.map((line) => (line.startsWith("[") && line.includes("] ") ? line : `[tool] ${line}`));
}

function apple_readable(target: ToolTarget, app: SampleApp): boolean {
  return target.ios && app.apple !== undefined;
}

function run_extra(declared: MethodDeclaration, target: ToolTarget, app: SampleApp): JsonObject | undefined {
  return declared.network && apple_readable(target, app) ? { quota: APPLE_QUOTA } : undefined;
}

function is_object(value: Json | undefined): value is JsonObject {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

// An answer with one part per store loses the part of a store the app is not asked about.
function without_store(data: Json, part: "apple" | "play"): Json {
  if (!is_object(data)) return data;
  const kept: JsonObject = {};
  for (const [key, value] of Object.entries(data)) {
    if (key === part) continue;
    kept[key] = Array.isArray(value) ? value.filter((entry) => !is_object(entry) || entry["store"] !== part) : value;
  }
  return kept;
}

// Reads whose data members the tool also puts beside the result's own.
const BESIDE = new Set(["report"]);

function stored_result(now: Date, declared: MethodDeclaration, target: ToolTarget, app: SampleApp, read: StoredRead, args: JsonObject): ToolRunResult {
  const run: RunParts = { command: command_line(declared.method, args), lines: stored_lines(declared, target, read) };
  const extra = run_extra(declared, target, app);
  if (extra) run.extra = extra;
  let data: Json = read.data ?? {};
  if (declared.scope === "stores") {
    if (!target.ios) data = without_store(data, "apple");
    if (!target.android) data = without_store(data, "play");
  }
  const result = succeeded(now, run, data, read.exitCode ?? 0);
  return BESIDE.has(declared.method) && is_object(data) ? { ...data, ...result } : result;
}

function releases_of(app: SampleApp, store: SampleRelease["store"]): SampleRelease[] {
  return app.releases.filter((entry) => entry.store === store && entry.phase !== "other");
}

function apple_status(now: Date, declared: MethodDeclaration, target: ToolTarget, app: SampleApp): ToolRunResult {
  const stored = app.reads[declared.method] ?? {};
  const data: JsonObject = is_object(stored.data) ? { ...stored.data } : {};
  data["versions"] = releases_of(app, "ios").map((entry) => ({
    id: `ver-${entry.version}`,
    attributes: { versionString: entry.version, appStoreState: entry.state, appVersionState: entry.state, platform: "IOS" },
    relationships: { build: { data: { id: `b-${entry.build}` } } },
  }));
  const run = { command: command_line(declared.method), lines: stored_lines(declared, target, stored), extra: { quota: APPLE_QUOTA } };
  return succeeded(now, run, data);
}

function play_tracks(releases: SampleRelease[]): Json {
  const by_track = new Map<string, JsonObject[]>();
  for (const entry of releases) {
    const track = entry.track ?? "production";
    const release: JsonObject = { name: entry.version, versionCodes: [entry.build], status: entry.state };
    if (typeof entry.fraction === "number") release["userFraction"] = entry.fraction;
    by_track.set(track, [...(by_track.get(track) ?? []), release]);
  }
  // The tool keeps its tracks in an object sorted by name.
  return [...by_track.keys()].sort().map((track) => ({ track, releases: by_track.get(track) ?? [] }));
}

function play_status(now: Date, declared: MethodDeclaration, _target: ToolTarget, app: SampleApp): ToolRunResult {
  const package_name = app.play?.packageName ?? "";
  const category = app.play?.category ?? "";
  const data = { packageName: package_name, tracks: play_tracks(releases_of(app, "android")), category: { config: category, store: category } };
  return succeeded(now, { command: command_line(declared.method), lines: [`[play] reading the tracks of ${package_name}`] }, data);
}

const DAY_MS = 86_400_000;

/** The reviews tab asks for 30 days; Google Play keeps only 7 whatever is asked. */
const REVIEW_DAYS = 30;

function reviews_list(now: Date, declared: MethodDeclaration, target: ToolTarget, app: SampleApp): ToolRunResult {
  const since = (days: number) => new Date(now.getTime() - days * DAY_MS).toISOString().slice(0, 10);
  const reach = { apple: apple_readable(target, app) ? since(REVIEW_DAYS) : null, play: target.android && app.play ? since(7) : null };
  const reviews = (app.reviews ?? [])
    .filter((review) => {
      const from = reach[review["store"] as "apple" | "play"];
      return typeof from === "string" && String(review["date"]) >= from;
    })
    .sort((a, b) => (String(a["date"]) < String(b["date"]) ? 1 : String(a["date"]) > String(b["date"]) ? -1 : 0));
  const lines = [
    ...(reach.apple ? ["[apple] reading customer reviews"] : []),
    ...(reach.play ? ["[play] reading reviews of the last 7 days"] : []),
  ];
  const run: RunParts = { command: command_line(declared.method, { days: REVIEW_DAYS }), lines };
  const extra = run_extra(declared, target, app);
  if (extra) run.extra = extra;
  return succeeded(now, run, reviews);
}

function reviews_drafts(now: Date, declared: MethodDeclaration): ToolRunResult {
  return succeeded(now, { command: command_line(declared.method), lines: ["[local] reading .ferroquill/replies"] }, { drafts: [] });
}

type Computed = (now: Date, declared: MethodDeclaration, target: ToolTarget, app: SampleApp) => ToolRunResult;

const COMPUTED: Record<string, { read: Computed; args: JsonObject | null }> = {
  "apple.status": { read: apple_status, args: null },
  "play.status": { read: play_status, args: null },
  "reviews.list": { read: reviews_list, args: { days: REVIEW_DAYS } },
  "reviews.drafts": { read: reviews_drafts, args: null },
};

// The tool refuses these with a failed result; the fixture leaves them unanswered.
function out_of_scope(declared: MethodDeclaration, target: ToolTarget, app: SampleApp): boolean {
  switch (declared.scope) {
    case "folder":
      return !target.in_folder;
    case "apple":
      return !apple_readable(target, app);
    case "play":
      return !(target.android && app.play !== undefined);
    default:
      return false;
  }
}

// The tool leaves out the App Store prices Apple equalized from the base territory unless asked for
// them (cli-sim/src/methods/price_reads.cpp).
function current_prices(now: Date, declared: MethodDeclaration, target: ToolTarget, app: SampleApp, stored: StoredRead): ReadAnswer[] {
  const with_automatic = { with_automatic: true };
  const data = is_object(stored.data) ? stored.data : {};
  const rows = Array.isArray(data["rows"]) ? data["rows"] : [];
  const manual = { ...stored, data: { ...data, rows: rows.filter((row) => !is_object(row) || row["kind"] !== "auto") } };
  return [
    { args: with_automatic, result: stored_result(now, declared, target, app, stored, with_automatic) },
    { args: null, result: stored_result(now, declared, target, app, manual, {}) },
  ];
}

/** Every answer the app has for the read method: one per stored argument value, then the general one. */
export function read_answers(now: Date, declared: MethodDeclaration, target: ToolTarget, app: SampleApp): ReadAnswer[] {
  if (declared.kind !== "read" || out_of_scope(declared, target, app)) return [];
  const computed = COMPUTED[declared.method];
  if (computed) return [{ args: computed.args, result: computed.read(now, declared, target, app) }];
  const stored = app.reads[declared.method];
  if (!stored) return [];
  if (declared.method === "prices.current") return current_prices(now, declared, target, app, stored);
  if (!stored.byArg) return [{ args: null, result: stored_result(now, declared, target, app, stored, {}) }];
  const answers = stored.byArg.flatMap((name) =>
    Object.entries(stored.values ?? {}).map(([value, read]) => {
      const args = { [name]: value };
      return { args, result: stored_result(now, declared, target, app, read, args) };
    }),
  );
  return [...answers, { args: null, result: stored_result(now, declared, target, app, stored.default ?? {}, {}) }];
}
