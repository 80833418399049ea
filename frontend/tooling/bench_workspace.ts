// A workspace of many app folders for the page benchmarks, grown from the page tests' fixture: every
// folder is a copy of the fixture's app on both stores under its own name, ids and path, with its
// releases, checks and store errors varied so the portfolio shows every kind of card and attention
// item, split between the fixture's two studios.
import { build_fixture, fixture_host, type Fixture } from "../e2e/support/fixtures";
import { FIXTURE_WORKSPACE, sha256_id } from "../e2e/support/demo_workspace";
import { portfolio_entry, type PortfolioTarget } from "../e2e/support/portfolio";
import { time_text, type JsonObject, type SampleApp, type SampleRelease } from "../e2e/support/sample_store";
import type { Outcome, ScriptedHostConfig } from "../e2e/support/scripted_host";
import { command_line, succeeded } from "../e2e/support/tool_runs";
import type { ProjectView } from "../src/host/host_records";

// Names a user could tell apart and search for: 64 pairs, numbered past the first round.
const FIRST_WORDS = ["Star", "Moon", "Tide", "Orbit", "Pocket", "Word", "Pixel", "River"];
const SECOND_WORDS = ["Run", "Maps", "Notes", "Golf", "Ledger", "Garden", "Quest", "Chef"];

function app_name(n: number): string {
  const first = FIRST_WORDS[n % FIRST_WORDS.length] ?? "App";
  const second = SECOND_WORDS[Math.floor(n / FIRST_WORDS.length) % SECOND_WORDS.length] ?? "";
  const round = Math.floor(n / (FIRST_WORDS.length * SECOND_WORDS.length));
  return round === 0 ? `${first} ${second}` : `${first} ${second} ${round + 1}`;
}

// Phases of the version above the one on sale, per store, turned per app.
const NEXT_PHASES = ["review", "rollout", "rejected", "approved", "halted", "draft", "testing", "sent"];

export interface BenchWorkspace {
  projects: ProjectView[];
  /**
   * The scripted host: the folder list and the portfolio's config read held until the benchmark
   * answers them, the rest answered at once.
   */
  host: ScriptedHostConfig;
  /** The answer of the config read ("portfolio_status" without live reads). */
  config: JsonObject;
}

type FolderTarget = Extract<PortfolioTarget, { kind: "folder" }>;

function both_stores_base(fixture: Fixture): FolderTarget {
  const found = fixture.apps.find(({ portfolio, app }) => portfolio.kind === "folder" && app.apple && app.play)?.portfolio;
  if (found?.kind !== "folder") throw new Error("the fixture has no app folder on both stores");
  return found;
}

function releases_of(base: SampleRelease[], n: number): SampleRelease[] {
  const major = 1 + (n % 9);
  return base.map((release) => {
    const [, minor = "0", patch = "0"] = release.version.split(".");
    const version = `${major}.${minor}.${patch}`;
    if (release.phase === "live" || release.phase === "other") return { ...release, version };
    const turn = release.store === "ios" ? n : n + 3;
    return { ...release, version, phase: NEXT_PHASES[turn % NEXT_PHASES.length] ?? "review" };
  });
}

function check_of(base: SampleApp, n: number): SampleApp["reads"] {
  const data = (base.reads["check"]?.data ?? {}) as JsonObject;
  const warnings = Array.isArray(data["warnings"]) ? data["warnings"] : [];
  const problems = n % 10 === 0 ? ["apple.appId is missing"] : [];
  return { ...base.reads, check: { data: { problems, warnings: warnings.slice(0, n % 3) }, exitCode: problems.length > 0 ? 1 : 0 } };
}

/** The n-th copy of the base folder; every third one signs in to the App Store with the other studio's key. */
function folder_copy(fixture: Fixture, base: FolderTarget, n: number): { project: ProjectView; target: FolderTarget } {
  const name = app_name(n);
  const slug = name.toLowerCase().replaceAll(" ", "-");
  const path = `${FIXTURE_WORKSPACE}/apps/${slug}`;
  const apple = { ...(base.config["apple"] as JsonObject), bundleId: `com.bench.${slug.replaceAll("-", "")}`, appId: `${6_450_000_000 + n}` };
  const play = { ...(base.config["play"] as JsonObject), packageName: `com.bench.${slug.replaceAll("-", "_")}` };
  const config: JsonObject = { ...base.config, app: { ...(base.config["app"] as JsonObject), name }, apple, play };
  const source = base.app;
  if (!source?.apple || !source.play) throw new Error("the base app has no store side");
  const app: SampleApp = {
    ...source,
    slug,
    name,
    apple: { ...source.apple, bundleId: String(apple["bundleId"]), appId: String(apple["appId"]) },
    play: { ...source.play, packageName: String(play["packageName"]) },
    releases: releases_of(source.releases, n),
    reads: check_of(source, n),
  };
  const [demo_apple, play_account, other_apple] = [
    fixture.accounts.find((account) => account.kind === "apple"),
    fixture.accounts.find((account) => account.kind === "play"),
    fixture.accounts.filter((account) => account.kind === "apple")[1],
  ];
  const apple_account = n % 3 === 2 ? (other_apple ?? demo_apple) : demo_apple;
  const project: ProjectView = {
    id: sha256_id(`project:${path}`),
    path,
    name,
    playAccount: play_account?.id ?? null,
    appleAccount: apple_account?.id ?? null,
    added: time_text(new Date(fixture.now.getTime() - (n + 1) * 3_600_000)),
    missing: false,
    ferroquillPin: null,
  };
  return { project, target: { kind: "folder", path, name, config, app } };
}

// Every 25th app's Play read failed, the way a key without access fails.
function with_store_error(entry: JsonObject, n: number): JsonObject {
  if (n % 25 !== 0) return entry;
  return { ...entry, storeErrors: { ios: "", android: "GET https://androidpublisher.googleapis.com/v3/applications/x/edits -> 403 The caller does not have permission" } };
}

/** `count` app folders with their config and live portfolio entries, and a host that answers them. */
export function bench_workspace(count: number): BenchWorkspace {
  const fixture = build_fixture({ imported: false });
  const base = both_stores_base(fixture);
  const copies = Array.from({ length: count }, (_, n) => folder_copy(fixture, base, n));
  const projects = copies.map(({ project }) => project);
  const accounts = fixture.store.accounts;
  const at = time_text(fixture.now);
  const cached_at = time_text(new Date(fixture.now.getTime() - 3_600_000));
  const check = succeeded(fixture.now, { command: command_line("portfolio.status"), lines: [`[portfolio] ${count} apps read from their configs`] }, undefined);
  const config = { ...check, apps: copies.map(({ target }, n) => with_store_error(portfolio_entry(target, false, accounts), n)), at };
  const live = { apps: copies.map(({ target }, n) => with_store_error(portfolio_entry(target, true, accounts), n)), at: cached_at };

  const settings = { ...fixture.workspace.settings, refresh: { ...fixture.workspace.settings.refresh, autoRead: false } };
  const held: Outcome = { held: true };
  const host = fixture_host(fixture, {
    answers: { projects_list: held, workspace_get: { value: { ...fixture.workspace, settings } } },
  });
  const keyed = host.keyed ?? {};
  keyed["portfolio_status"] = {
    by: ["live"],
    entries: [
      // The tool reads 500 configs for a while: its answer never lands in the same task as the folder list.
      { match: [false], outcome: held },
      { match: [true], outcome: { value: live } },
    ],
  };
  // The saved reads: the live portfolio only, so health, icons and screenshots find nothing.
  keyed["cache_get"] = {
    by: ["projectId", "method", "args"],
    entries: [{ match: ["*", "portfolio.status", { live: true }], outcome: { value: { value: live, at: cached_at } } }],
    otherwise: { value: null },
  };
  return { projects, host: { ...host, keyed, persistLog: false }, config };
}
