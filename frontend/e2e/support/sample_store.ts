// The stand-in tool's sample store (cli-sim/data) and the demo workspace beside it (examples/demo),
// read as they are on disk, so the page tests and the stand-in tool answer from the same data.
import { existsSync, readFileSync, readdirSync } from "node:fs";
import { fileURLToPath } from "node:url";

const REPOSITORY = new URL("../../../", import.meta.url);
const SAMPLE_DATA = new URL("cli-sim/data/", REPOSITORY);
const DEMO = new URL("examples/demo/", REPOSITORY);

export type Json = null | boolean | number | string | Json[] | { [member: string]: Json };
export type JsonObject = { [member: string]: Json };

export interface MethodDeclaration {
  method: string;
  title: string;
  description: string;
  kind: "session" | "system" | "portfolio" | "account" | "read" | "write" | "owner";
  network: boolean;
  destructive: boolean;
  json: boolean;
  scope?: "folder" | "apple" | "play" | "stores";
  /** The argument description, as the tool hands it out in "system.methods". */
  args?: JsonObject;
}

export interface SampleRelease {
  store: "ios" | "android";
  version: string;
  build: string;
  phase: string;
  state: string;
  fraction: number | null;
  track?: string;
}

/** A stored answer: data, output lines ("[tag] text") and exit code; or one per argument value. */
export interface StoredRead {
  data?: Json;
  lines?: string[];
  exitCode?: number;
  byArg?: string[];
  values?: Record<string, StoredRead>;
  default?: StoredRead;
}

export interface SampleApp {
  slug: string;
  name: string;
  color: string;
  apple?: { account: string; appId: string; bundleId: string; sku?: string; primaryLocale?: string; sharedWith?: string[] };
  play?: { account: string; packageName: string; appId?: string; category?: string; primaryLocale?: string; sharedWith?: string[] };
  releases: SampleRelease[];
  reviews?: JsonObject[];
  reads: Record<string, StoredRead>;
  portfolio: { catalog?: JsonObject };
}

export interface SampleAccounts {
  apple: { id: string; team: string; keyId: string; role: string; check?: JsonObject }[];
  play: { id: string; clientEmail: string; developer: string; developerId: string; check?: JsonObject }[];
}

/** A credential profile of the demo workspace: store key entries and a label. */
export type DemoProfile = Record<string, string>;

export interface DemoFolder {
  name: string;
  /** The folder below examples/demo, e.g. "apps/star-run". */
  folder: string;
  /** Null for a registry entry whose folder is gone. */
  config: JsonObject | null;
}

/** A local tool of the sample machine (data/tools.json): what it is, and how the machine has it. */
export interface SampleTool {
  id: string;
  name: string;
  usedFor: string;
  required: string | null;
  install: { kind: "download" | "link"; url: string };
  /** Null when the machine lacks it; paths may begin with "{{home}}". */
  onThisMachine: { version: string | null; path: string; status: string } | null;
}

export interface SampleTools {
  tools: SampleTool[];
  androidSdk?: { path: string; source: string; checked: string[] };
}

export interface SampleStore {
  methods: MethodDeclaration[];
  localTools: SampleTools;
  accounts: SampleAccounts;
  apps: SampleApp[];
  profiles: Map<string, DemoProfile>;
  folders: DemoFolder[];
}

function read_text(url: URL): string {
  return readFileSync(fileURLToPath(url), "utf8");
}

function read_json<T>(url: URL): T {
  return JSON.parse(read_text(url)) as T;
}

function json_files(url: URL): string[] {
  return readdirSync(fileURLToPath(url))
    .filter((name) => name.endsWith(".json"))
    .sort();
}

const DAY_MS = 86_400_000;

/** The tool's and the host's time text: UTC to the second, "2025-03-14T09:00:00Z". */
export function time_text(moment: Date): string {
  return moment.toISOString().replace(/\.\d{3}Z$/, "Z");
}

/** The tool writes its dates relative to the day it starts: "{{date:-3}}" is three days ago. */
export function expand_date_tokens<T>(value: T, now: Date): T {
  const text_for = (kind: string, days: string): string => {
    const time = time_text(new Date(Math.max(0, now.getTime() + Number(days) * DAY_MS)));
    return kind === "date" ? time.slice(0, 10) : time;
  };
  const expand = (item: unknown): unknown => {
    if (typeof item === "string") return item.replace(/\{\{(date|time):(-?\d+)\}\}/g, (_whole, kind: string, days: string) => text_for(kind, days));
    if (Array.isArray(item)) return item.map(expand);
    if (typeof item === "object" && item !== null) {
      return Object.fromEntries(Object.entries(item).map(([key, member]) => [key, expand(member)]));
    }
    return item;
  };
  return expand(value) as T;
}

function demo_folders(): DemoFolder[] {
  return read_text(new URL("registry.tsv", DEMO))
    .split("\n")
    .filter((line) => line.trim() !== "" && !line.startsWith("#"))
    .map((line) => {
      const [name = "", folder = ""] = line.split("\t");
      const config = new URL(`${folder}/ferroquill.config.json`, DEMO);
      return { name, folder, config: existsSync(fileURLToPath(config)) ? read_json<JsonObject>(config) : null };
    });
}

function demo_profiles(): Map<string, DemoProfile> {
  const credentials = new URL("credentials/", DEMO);
  return new Map(json_files(credentials).map((file) => [file.replace(/\.json$/, ""), read_json<DemoProfile>(new URL(file, credentials))]));
}

/** Reads the whole store, with its date tokens written out for `now`. */
export function load_sample_store(now: Date): SampleStore {
  const apps_folder = new URL("apps/", SAMPLE_DATA);
  return {
    methods: read_json<MethodDeclaration[]>(new URL("methods.json", SAMPLE_DATA)),
    accounts: read_json<SampleAccounts>(new URL("accounts.json", SAMPLE_DATA)),
    localTools: read_json<SampleTools>(new URL("tools.json", SAMPLE_DATA)),
    apps: json_files(apps_folder).map((file) => expand_date_tokens(read_json<SampleApp>(new URL(file, apps_folder)), now)),
    profiles: demo_profiles(),
    folders: demo_folders(),
  };
}

/** The service account e-mail of a demo profile's key file: how the tool tells Play accounts apart. */
export function profile_client_email(profile: DemoProfile): string | null {
  const key_file = profile["PLAY_SERVICE_ACCOUNT"];
  if (!key_file) return null;
  const key = read_json<{ client_email?: string }>(new URL(`credentials/${key_file}`, DEMO));
  return key.client_email ?? null;
}
