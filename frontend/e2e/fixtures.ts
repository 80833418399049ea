// The common fixture of the page tests: the demo workspace (examples/demo) as the host shows it
// after a start and an import of the accounts' apps, with every tool answer taken from the stand-in
// tool's sample store (cli-sim/data).
import { createHash } from "node:crypto";
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import type {
  Account,
  AppInfo,
  Overrides,
  ProjectView,
  SidecarStatus,
  StoreApp,
  StoreAppList,
  StoreAppsEntry,
  Studio,
  Workspace,
} from "../src/host/host_records";
import { DEFAULT_SETTINGS, STUDIO_COLORS } from "../src/host/settings_defaults";
import { CLOCK_START } from "./browser";
import { PERMISSION_TABLE } from "./permission_table";
import { folder_app_name, portfolio_entry, sides, version_compare, type PortfolioTarget } from "./portfolio";
import { load_sample_store, profile_client_email, type DemoFolder, type JsonObject, type SampleApp, type SampleStore } from "./sample_store";
import type { KeyedAnswers, Outcome, ScriptedHostConfig } from "./scripted_host";
import { read_answers, type ToolTarget } from "./store_reads";
import { command_line, succeeded, type ToolRunResult } from "./tool_runs";

export const FIXTURE_HOME = "/home/demo";
/** Where the fixture places the demo workspace's app folders. */
export const FIXTURE_WORKSPACE = `${FIXTURE_HOME}/ferroquill-demo`;
const PROTOCOL = "ferroquill-desktop/1";

/** What the host's `sha256_id` gives: the first 8 bytes of SHA-256 over the text, in hex. */
export function sha256_id(text: string): string {
  return createHash("sha256").update(text).digest("hex").slice(0, 16);
}

function time_text(moment: Date): string {
  return moment.toISOString().replace(/\.\d{3}Z$/, "Z");
}

export interface FixtureApp {
  /** The page's target: an app folder's id or a store-only app's key. */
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
  /** Every app the page can read: the app folders, then the store-only apps of the imported lists. */
  apps: FixtureApp[];
}

export interface FixtureOptions {
  now?: Date;
  /** Whether the accounts' app lists were imported (default true); without, no store-only apps. */
  imported?: boolean;
}

function profile_kind(profile: Record<string, string>): Account["kind"] {
  return profile["ASC_KEY_ID"] ? "apple" : "play";
}

// The tool tells accounts apart by their keys: the App Store key id, the service account e-mail.
function sample_account_id(store: SampleStore, profile: Record<string, string>): string | null {
  if (profile_kind(profile) === "apple") {
    return store.accounts.apple.find((account) => account.keyId === profile["ASC_KEY_ID"])?.id ?? null;
  }
  const email = profile_client_email(profile);
  return store.accounts.play.find((account) => account.clientEmail === email)?.id ?? null;
}

function organisation_of(store: SampleStore, kind: Account["kind"], sample_id: string | null): string | null {
  if (kind === "apple") return store.accounts.apple.find((account) => account.id === sample_id)?.team ?? null;
  return store.accounts.play.find((account) => account.id === sample_id)?.developer ?? null;
}

function workspace_accounts(store: SampleStore, created: string) {
  // One studio per organisation that owns a key of the workspace, as a user would group them.
  const studios: Studio[] = [];
  const accounts = [...store.profiles].map(([name, profile]) => {
    const kind = profile_kind(profile);
    const sample_id = sample_account_id(store, profile);
    const organisation = organisation_of(store, kind, sample_id);
    let studio = studios.find((known) => known.name === organisation) ?? null;
    if (!studio && organisation) {
      const color = STUDIO_COLORS[studios.length % STUDIO_COLORS.length] ?? "indigo";
      studio = { id: sha256_id(`studio:${organisation}`), name: organisation, color, logo: null, created };
      studios.push(studio);
    }
    const account: Account = {
      id: sha256_id(`${kind}:${name}`),
      label: profile["label"] ?? name,
      kind,
      created,
      studio: studio?.id ?? null,
      profile: name,
      developerId: profile["PLAY_DEVELOPER_ID"] ?? null,
    };
    return { account, sample_id };
  });
  return { accounts, studios };
}

function folder_project(folder: DemoFolder, accounts: Account[], added: string): ProjectView {
  const path = `${FIXTURE_WORKSPACE}/${folder.folder}`;
  // The folder's config names the credential profiles it uses; the fixture maps them as a user would.
  const profiles = folder.config["accounts"] as JsonObject | undefined;
  const account_for = (kind: Account["kind"]) =>
    accounts.find((account) => account.kind === kind && account.profile === profiles?.[kind])?.id ?? null;
  return {
    id: sha256_id(`project:${path}`),
    path,
    name: folder.name,
    playAccount: account_for("play"),
    appleAccount: account_for("apple"),
    added,
    missing: false,
    ferroquillPin: null,
  };
}

function latest_release(app: SampleApp, store: "ios" | "android") {
  const releases = app.releases.filter((entry) => entry.store === store);
  releases.sort((a, b) => version_compare(b.version, a.version));
  const latest = releases[0];
  return latest ? { version: latest.version, state: latest.state } : null;
}

// One entry of the tool's "apps.list" (cli-sim/src/account_methods.cpp), without icons.
function listed_app(app: SampleApp, store: "ios" | "android"): StoreApp {
  const apple = store === "ios";
  const side = apple ? app.apple : app.play;
  const id = (apple ? app.apple?.appId : app.play?.packageName) ?? "";
  return {
    store,
    id,
    bundleId: (apple ? app.apple?.bundleId : app.play?.packageName) ?? "",
    name: app.name,
    platform: [apple ? "IOS" : "ANDROID"],
    sku: apple ? (app.apple?.sku ?? "") : null,
    primaryLocale: side?.primaryLocale ?? "",
    latest: latest_release(app, store),
    icon: null,
  };
}

function store_app_list(store: SampleStore, account: Account, sample_id: string | null, now: Date): ToolRunResult {
  const mine = store.apps.flatMap((app) => {
    const apple = account.kind === "apple" && app.apple?.account === sample_id;
    const play = account.kind === "play" && app.play?.account === sample_id;
    return apple ? [listed_app(app, "ios")] : play ? [listed_app(app, "android")] : [];
  });
  const tag = account.kind === "apple" ? "apple" : "play";
  const listing = account.kind === "apple" ? "listing the apps of the team" : "listing the apps of the developer account";
  const lines = [`[${tag}] ${listing}`, `[store] ${mine.length} apps`];
  const extra = { apps: mine as unknown as JsonObject[], at: time_text(now), store: account.kind === "apple" ? "ios" : "android", warnings: [] };
  return succeeded(now, { command: command_line("apps.list"), lines, extra }, undefined);
}

function app_of_folder(store: SampleStore, folder: DemoFolder): SampleApp | null {
  const slug = folder.folder.split("/").pop();
  return store.apps.find((app) => app.slug === slug) ?? null;
}

export function build_fixture(options: FixtureOptions = {}): Fixture {
  const now = options.now ?? CLOCK_START;
  const store = load_sample_store(now);
  const created = time_text(new Date(now.getTime() - 30 * 86_400_000));
  const { accounts: with_samples, studios } = workspace_accounts(store, created);
  const accounts = with_samples.map(({ account }) => account);
  const projects = store.folders.map((folder) => folder_project(folder, accounts, created));
  const imported = options.imported ?? true;
  const read_at = time_text(new Date(now.getTime() - 3_600_000));
  const storeApps: StoreAppsEntry[] = with_samples.map(({ account, sample_id }) => ({
    account: account.id,
    entry: imported ? { value: store_app_list(store, account, sample_id, now) as unknown as StoreAppList, at: read_at } : null,
  }));

  const folder_apps: FixtureApp[] = store.folders.flatMap((folder, n) => {
    const app = app_of_folder(store, folder);
    const project = projects[n];
    if (!app || !project) return [];
    const name = folder_app_name(folder.config, project.path);
    return [{ target: project.id, app, portfolio: { kind: "folder", path: project.path, name, config: folder.config, app } }];
  });
  const in_folders = new Set(folder_apps.map(({ app }) => app.slug));
  const store_only: FixtureApp[] = !imported
    ? []
    : with_samples.flatMap(({ account, sample_id }) =>
        store.apps
          .filter((app) => !in_folders.has(app.slug))
          .flatMap((app): FixtureApp[] => {
            const ios = account.kind === "apple" && app.apple?.account === sample_id;
            const android = account.kind === "play" && app.play?.account === sample_id;
            if (!ios && !android) return [];
            const side = ios ? "ios" : "android";
            const key = `${side}:${account.id}:${(ios ? app.apple?.appId : app.play?.packageName) ?? ""}`;
            return [{ target: key, app, portfolio: { kind: "store", key, store: side, app } }];
          }),
      );

  const overrides: Overrides = { pairs: [], unpairs: [], links: [], appStudio: [], ignored: [] };
  const workspace: Workspace = { studios, overrides, settings: structuredClone(DEFAULT_SETTINGS) };
  return {
    now,
    store,
    appInfo: { version: package_version(), identifier: "dev.ferroquill.desktop", platform: "windows", debug: false, home: FIXTURE_HOME },
    sidecar: sidecar_status(store),
    accounts,
    studios,
    projects,
    workspace,
    storeApps,
    apps: [...folder_apps, ...store_only],
  };
}

function package_version(): string {
  const path = fileURLToPath(new URL("../package.json", import.meta.url));
  return (JSON.parse(readFileSync(path, "utf8")) as { version: string }).version;
}

// The tool's own version and its local tools are computed by the tool, not stored: left unknown.
function sidecar_status(store: SampleStore): SidecarStatus {
  const methods = store.methods.map(({ method, title, description, kind, network, destructive, json }) => ({
    description,
    destructive,
    json,
    kind,
    method,
    network,
    title,
  }));
  return { running: true, version: null, protocol: PROTOCOL, methods, tool: null };
}

const value = (answer: unknown): Outcome => ({ value: answer });

function missing_answer(command: string): Outcome {
  return { error: { code: -1, message: `the sample store has no answer for this ${command}` } };
}

function tool_target(portfolio: PortfolioTarget): ToolTarget {
  const named = sides(portfolio);
  if (portfolio.kind === "folder") return { name: portfolio.name, in_folder: true, ...named };
  const side = portfolio.store === "ios" ? portfolio.app.apple?.bundleId : portfolio.app.play?.packageName;
  return { name: side ?? "", in_folder: false, ...named };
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
    { command: command_line("portfolio.status"), lines: [`[portfolio] ${folders.length} apps read from their configs`] },
    undefined,
  );
  const config = { ...check, apps: folders.map(({ portfolio }) => portfolio_entry(portfolio, false, accounts)), at };
  // A live read covers every store-only app of the fixture, whichever keys the page names.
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
  /** Answers that replace the fixture's for a command. */
  answers?: Record<string, Outcome>;
}

/** The scripted host of the main page, answering from the fixture and checking the capabilities. */
export function fixture_host(fixture: Fixture, options: FixtureHostOptions = {}): ScriptedHostConfig {
  const cached_at = time_text(new Date(fixture.now.getTime() - 3_600_000));
  const reads = tool_read_answers(fixture, cached_at);
  const portfolio = portfolio_answers(fixture);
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
      workspace_get: value(fixture.workspace),
      store_apps_cached: value(fixture.storeApps),
      ...options.answers,
    },
  };
}
