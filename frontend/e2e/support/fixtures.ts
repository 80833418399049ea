// The common fixture of the page tests: the demo workspace (examples/demo) as the host shows it
// after a start and an import of the accounts' apps, with every tool answer taken from the stand-in
// tool's sample store (cli-sim/data).
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import type { Account, AppInfo, ProjectView, SidecarStatus, StoreAppList, StoreAppsEntry, Studio, Workspace } from "../../src/host/host_records";
import type { PortfolioSummary } from "../../src/lib/portfolio_app";
import { CLOCK_START } from "./browser";
import { FIXTURE_HOME, folder_project, workspace_accounts } from "./demo_workspace";
import { PERMISSION_TABLE } from "./permission_table";
import { folder_app_name, portfolio_entry, sides, type PortfolioTarget } from "./portfolio";
import { load_sample_store, time_text, type DemoFolder, type JsonObject, type SampleApp, type SampleStore } from "./sample_store";
import type { KeyedAnswers, Outcome, ScriptedHostConfig } from "./scripted_host";
import { store_app_list } from "./store_app_lists";
import { store_only_apps } from "./store_only_apps";
import { read_answers, type ToolTarget } from "./store_reads";
import { local_tools_result } from "./local_tools";
import { tool_methods_result } from "./tool_methods";
import { tools_info_answer } from "./tool_downloads";
import { command_line, counted, succeeded } from "./tool_runs";

const PROTOCOL = "ferroquill-desktop/1";
const HOUR_MS = 3_600_000;

export interface FixtureApp {
  /** The page's target: an app folder's id, or a store-only app's "store:" target with all its sides. */
  target: string;
  app: SampleApp;
  /** The portfolio's way to ask the tool about it. */
  portfolio: PortfolioTarget;
}

export interface Fixture {
  now: Date;
  store: SampleStore;
  appInfo: AppInfo;
  sidecar: SidecarStatus;
  accounts: Account[];
  studios: Studio[];
  projects: ProjectView[];
  workspace: Workspace;
  storeApps: StoreAppsEntry[];
  /** Every app the page can read: the app folders, then the store-only apps of the imported lists, a pair as one. */
  apps: FixtureApp[];
}

export interface FixtureOptions {
  now?: Date;
  /** Whether the accounts' app lists were imported, an hour before (default true); without, no store-only apps. */
  imported?: boolean;
}

function app_of_folder(store: SampleStore, folder: DemoFolder): SampleApp | null {
  const slug = folder.folder.split("/").pop();
  return store.apps.find((app) => app.slug === slug) ?? null;
}

export function build_fixture(options: FixtureOptions = {}): Fixture {
  const now = options.now ?? CLOCK_START;
  const store = load_sample_store(now);
  const created = time_text(new Date(now.getTime() - 30 * 24 * HOUR_MS));
  const { accounts: with_samples, studios } = workspace_accounts(store, created);
  const accounts = with_samples.map(({ account }) => account);
  const projects = store.folders.map((folder) => folder_project(folder, accounts, created));
  const imported = options.imported ?? true;
  const read_at = new Date(now.getTime() - HOUR_MS);
  const storeApps: StoreAppsEntry[] = with_samples.map((account) => ({
    account: account.account.id,
    entry: imported ? { value: store_app_list(store, account, read_at) as unknown as StoreAppList, at: time_text(read_at) } : null,
  }));

  const folder_apps: FixtureApp[] = store.folders.flatMap((folder, n) => {
    const app = app_of_folder(store, folder);
    const project = projects[n];
    if (!app || !project || !folder.config) return [];
    const name = folder_app_name(folder.config, project.path);
    return [{ target: project.id, app, portfolio: { kind: "folder", path: project.path, name, config: folder.config, app } }];
  });
  const { overrides, settings } = host_default_state();
  const workspace: Workspace = { studios, overrides, settings };
  // The page pairs store apps with folders by the ids in the folders' portfolio summaries.
  const summaries = new Map(
    folder_apps.flatMap(({ portfolio }) => (portfolio.kind === "folder" ? [[portfolio.path, folder_summary(portfolio, store)]] : [])),
  );
  const store_only: FixtureApp[] = store_only_apps(store, {
    projects,
    accounts,
    overrides,
    storeApps,
    summary_of: (path) => summaries.get(path),
  }).map(({ target, app, apple, play }) => ({ target, app, portfolio: { kind: "store", key: target, apple, play, app } }));
  return {
    now,
    store,
    appInfo: { version: package_version(), identifier: "dev.ferroquill.desktop", platform: "windows", debug: false, home: FIXTURE_HOME },
    sidecar: sidecar_status(store, local_tools_result(now, store.localTools, FIXTURE_HOME)),
    accounts,
    studios,
    projects,
    workspace,
    storeApps,
    apps: [...folder_apps, ...store_only],
  };
}

// What the host writes on a first start; its own tests hold the file to that.
function host_default_state(): Pick<Workspace, "overrides" | "settings"> {
  const path = fileURLToPath(new URL("../../../tests/fixtures/state/default.json", import.meta.url));
  return JSON.parse(readFileSync(path, "utf8")) as Pick<Workspace, "overrides" | "settings">;
}

function folder_summary(portfolio: PortfolioTarget, store: SampleStore): PortfolioSummary {
  return portfolio_entry(portfolio, false, store.accounts)["summary"] as unknown as PortfolioSummary;
}

function package_version(): string {
  const path = fileURLToPath(new URL("../../package.json", import.meta.url));
  return (JSON.parse(readFileSync(path, "utf8")) as { version: string }).version;
}

// The tool's own version is computed by the tool, not stored: left unknown.
function sidecar_status(store: SampleStore, local_tools: JsonObject): SidecarStatus {
  const methods = store.methods.map(({ method, title, description, kind, network, destructive, json }) => ({
    description,
    destructive,
    json,
    kind,
    method,
    network,
    title,
  }));
  return { running: true, version: null, protocol: PROTOCOL, methods, tool: local_tools };
}

const value = (answer: unknown): Outcome => ({ value: answer });

function missing_answer(command: string): Outcome {
  return { error: { code: -1, message: `the sample store has no answer for this ${command}` } };
}

function tool_target(portfolio: PortfolioTarget): ToolTarget {
  const named = sides(portfolio);
  if (portfolio.kind === "folder") return { name: portfolio.name, in_folder: true, ...named };
  // The host names a store-only app to the tool by its bundle id, else its package.
  return { name: portfolio.apple?.bundleId ?? portfolio.play?.packageName ?? "", in_folder: false, ...named };
}

// The host caches a read under its exact arguments; the tool answers a read whatever else they hold.
function tool_read_answers(fixture: Fixture, cached_at: string): { calls: KeyedAnswers; cache: KeyedAnswers } {
  const calls: KeyedAnswers = { by: ["projectId", "method", "params.args"], entries: [], otherwise: missing_answer("sidecar_call") };
  const cache: KeyedAnswers = { by: ["projectId", "method", "args"], entries: [], otherwise: value(null) };
  for (const { target, app, portfolio } of fixture.apps) {
    for (const declared of fixture.store.methods) {
      for (const { args, result } of read_answers(fixture.now, declared, tool_target(portfolio), app)) {
        calls.entries.push({ match: args === null ? [target, declared.method] : [target, declared.method, args], outcome: value(result) });
        cache.entries.push({ match: [target, declared.method, args ?? {}], outcome: value({ value: result, at: cached_at }) });
      }
    }
  }
  return { calls, cache };
}

function portfolio_answers(fixture: Fixture) {
  const { accounts } = fixture.store;
  const at = time_text(fixture.now);
  const folders = fixture.apps.filter(({ portfolio }) => portfolio.kind === "folder");
  // Without live reads the host asks the tool once about all folders and answers its whole result.
  const check = succeeded(
    fixture.now,
    { command: command_line("portfolio.status"), lines: [`[portfolio] ${counted(folders.length, "app", "apps")} read from ${folders.length === 1 ? "its config" : "their configs"}`] },
    undefined,
  );
  const config = { ...check, apps: folders.map(({ portfolio }) => portfolio_entry(portfolio, false, accounts)), at };
  // A live read covers the app folders and every store-only app the page names.
  const live = { apps: fixture.apps.map(({ portfolio }) => portfolio_entry(portfolio, true, accounts)), at };
  return { config, live };
}

/** The live portfolio and each app's entry, as the host keeps them in the read cache. */
function portfolio_cache(fixture: Fixture, live: { apps: JsonObject[] }, cached_at: string): KeyedAnswers["entries"] {
  const cached = (answer: unknown): Outcome => value({ value: answer, at: cached_at });
  return [
    { match: ["*", "portfolio.status", { live: true }], outcome: cached(live) },
    ...fixture.apps.map(({ target }, n) => ({ match: [target, "portfolio.app", {}], outcome: cached(live.apps[n]) })),
  ];
}

export interface FixtureHostOptions {
  label?: string;
  /** Whether the read cache holds the answers, read an hour before (default true). */
  cached?: boolean;
  /** Automatic reading off, so that only the reads a test asks for run and the saved ones show. */
  quiet?: boolean;
  /** Answers that replace the fixture's for a command. */
  answers?: Record<string, Outcome>;
}

/** The workspace with automatic reading off. */
export function quiet_workspace(fixture: Fixture): Workspace {
  const { settings } = fixture.workspace;
  return { ...fixture.workspace, settings: { ...settings, refresh: { ...settings.refresh, autoRead: false } } };
}

/** The scripted host of the main page, answering from the fixture and checking the capabilities. */
export function fixture_host(fixture: Fixture, options: FixtureHostOptions = {}): ScriptedHostConfig {
  const cached_at = time_text(new Date(fixture.now.getTime() - HOUR_MS));
  const reads = tool_read_answers(fixture, cached_at);
  const portfolio = portfolio_answers(fixture);
  // The local tools are no app's: the page asks without a target.
  reads.calls.entries.push({ match: [null, "system.tools"], outcome: value(fixture.sidecar.tool) });
  reads.calls.entries.push({ match: [null, "system.methods"], outcome: value(tool_methods_result(fixture.now, fixture.store.methods)) });
  const keyed: Record<string, KeyedAnswers> = {
    sidecar_call: reads.calls,
    portfolio_status: {
      by: ["live"],
      entries: [
        { match: [false], outcome: value(portfolio.config) },
        { match: [true], outcome: value(portfolio.live) },
      ],
    },
  };
  if (options.cached ?? true) {
    keyed["cache_get"] = { ...reads.cache, entries: [...reads.cache.entries, ...portfolio_cache(fixture, portfolio.live, cached_at)] };
  }
  return {
    label: options.label ?? "main",
    permissions: PERMISSION_TABLE,
    keyed,
    answers: {
      app_info: value(fixture.appInfo),
      sidecar_status: value(fixture.sidecar),
      accounts_list: value(fixture.accounts),
      projects_list: value(fixture.projects),
      workspace_get: value(options.quiet ? quiet_workspace(fixture) : fixture.workspace),
      store_apps_cached: value(fixture.storeApps),
      tools_info: value(tools_info_answer()),
      ...options.answers,
    },
  };
}
