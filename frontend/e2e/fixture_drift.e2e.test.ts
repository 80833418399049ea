// The fixture's tool answers against the stand-in tool itself, when the build holds it (`make
// test` builds it first): both read the same sample store, and this keeps the fixture's copy of
// the tool's rules from drifting away from the tool.
import { spawnSync } from "node:child_process";
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { afterAll, describe, expect, it } from "vitest";
import { FIXTURE_HOME, FIXTURE_WORKSPACE } from "./support/demo_workspace";
import { build_fixture, fixture_host, type Fixture, type FixtureApp } from "./support/fixtures";
import { folder_editable } from "./support/folder_editable";
import type { KeyedAnswers } from "./support/scripted_host";

const TOOL = fileURLToPath(new URL("../../build/asan/ferroquill", import.meta.url));
// The tool writes into the folders it is asked about (a report page, a reply draft): it works on a
// copy, so the repository's demo workspace stays as it is checked in.
const COPY = mkdtempSync(join(tmpdir(), "fq-drift-"));
const DEMO = join(COPY, "demo");
cpSync(fileURLToPath(new URL("../../examples/demo", import.meta.url)), DEMO, { recursive: true });
afterAll(() => rmSync(COPY, { recursive: true, force: true }));

interface Exchange {
  method: string;
  params: Record<string, unknown>;
}

/** One session of the tool: the hello, then every request; the answers by request, in order. */
function ask_tool(requests: Exchange[], env: NodeJS.ProcessEnv = {}): unknown[] {
  const hello = { method: "session.hello", params: { client: { name: "page-tests", version: "1" }, secret: "0".repeat(64) } };
  const lines = [hello, ...requests].map((request, id) => JSON.stringify({ jsonrpc: "2.0", id, ...request }));
  const run = spawnSync(TOOL, ["serve", "--stdio"], {
    input: `${lines.join("\n")}\n`,
    // A variable set to undefined is left out, not passed as the text "undefined".
    env: Object.fromEntries(Object.entries({ ...process.env, FERROQUILL_SIM_STEP_MS: "0", ...env }).filter(([, value]) => value !== undefined)),
    maxBuffer: 64 * 1024 * 1024,
  });
  const answers = new Map<number, unknown>();
  for (const line of run.stdout.toString().split("\n")) {
    if (!line.startsWith("{")) continue;
    const reply = JSON.parse(line) as { id?: unknown; result?: unknown; error?: unknown };
    if (typeof reply.id === "number") answers.set(reply.id, reply.result ?? { rpc_error: reply.error });
  }
  return requests.map((_request, n) => answers.get(n + 1));
}

// What differs by design: the moment of the run, the tool's request count, the fixture's home.
function comparable(value: unknown): unknown {
  const text = JSON.stringify(value ?? null)
    .replace(/\d\d:\d\d:\d\d \[/g, "hh:mm:ss [")
    .replace(/\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ/g, "<time>")
    .replace(/"remaining":\d+/g, '"remaining":0')
    .replaceAll(FIXTURE_WORKSPACE, DEMO);
  return JSON.parse(text);
}

function tool_params({ portfolio }: FixtureApp): Record<string, unknown> {
  if (portfolio.kind === "folder") return { project: portfolio.path.replace(FIXTURE_WORKSPACE, DEMO) };
  // What the host sends for a store-only app's target: each side it has, named by its bundle id, else its package.
  const { apple, play } = portfolio;
  const virtual: Record<string, unknown> = { name: apple?.bundleId ?? play?.packageName };
  if (apple) virtual["apple"] = apple;
  if (play) virtual["play"] = play;
  return { virtual };
}

function outcome_value(table: KeyedAnswers | undefined, match: unknown[]): unknown {
  const entry = table?.entries.find((candidate) => JSON.stringify(candidate.match) === JSON.stringify(match));
  return entry && "value" in entry.outcome ? entry.outcome.value : undefined;
}

function profile_credentials(name: string): Record<string, string> {
  const profile = JSON.parse(readFileSync(`${DEMO}/credentials/${name}.json`, "utf8")) as Record<string, string>;
  const key_file = (entry: string) => readFileSync(`${DEMO}/credentials/${profile[entry]}`, "utf8");
  return profile["ASC_KEY_ID"]
    ? { ASC_KEY_ID: profile["ASC_KEY_ID"], ASC_ISSUER_ID: profile["ASC_ISSUER_ID"] ?? "", ASC_P8: key_file("ASC_P8") }
    : { PLAY_SERVICE_ACCOUNT: key_file("PLAY_SERVICE_ACCOUNT") };
}

describe.skipIf(!existsSync(TOOL))("the fixture against the stand-in tool", () => {
  // The tool writes its dates for the day it runs: so does the fixture here.
  const fixture: Fixture = build_fixture({ now: new Date() });
  const host = fixture_host(fixture);

  it("answers every read of every app as the tool does", () => {
    const asked = fixture.apps.flatMap((fixture_app) =>
      (host.keyed?.["sidecar_call"]?.entries ?? [])
        .filter(({ match }) => match[0] === fixture_app.target)
        .map(({ match, outcome }) => ({
          name: `${fixture_app.app.name} ${JSON.stringify(match.slice(1))}`,
          request: { method: String(match[1]), params: { ...tool_params(fixture_app), args: match[2] ?? {} } },
          expected: "value" in outcome ? outcome.value : outcome,
        })),
    );
    expect(asked.length).toBeGreaterThan(50);
    const answers = ask_tool(asked.map(({ request }) => request));
    asked.forEach(({ name, expected }, n) => expect.soft(comparable(answers[n]), name).toEqual(comparable(expected)));
  });

  it("reads the portfolio and the accounts' app lists as the tool does", () => {
    const folders = fixture.apps.filter(({ portfolio }) => portfolio.kind === "folder").map((app) => tool_params(app)["project"]);
    const stores = fixture.apps
      .filter(({ portfolio }) => portfolio.kind === "store")
      .map((app) => ({ key: app.target, ...tool_params(app) }));
    const profiles = fixture.accounts.map((account) => account.profile ?? "");
    const [check, live_folders, live_stores, ...lists] = ask_tool([
      { method: "portfolio.status", params: { projects: folders } },
      { method: "portfolio.status", params: { projects: folders, live: true } },
      { method: "portfolio.status", params: { projects: stores, live: true } },
      ...profiles.map((profile) => ({ method: "apps.list", params: { credentials: profile_credentials(profile), args: {} } })),
    ]);
    const live = outcome_value(host.keyed?.["portfolio_status"], [true]) as { apps: unknown[] };
    expect(comparable(check)).toEqual(comparable(outcome_value(host.keyed?.["portfolio_status"], [false])));
    expect(comparable([...(live_folders as typeof live).apps, ...(live_stores as typeof live).apps])).toEqual(comparable(live.apps));
    expect(comparable(lists)).toEqual(comparable(fixture.storeApps.map(({ entry }) => entry?.value)));
  });

  it("reads every app folder's editable data as the editors' page tests answer it", () => {
    const folders = fixture.apps.filter(({ portfolio }) => portfolio.kind === "folder");
    const answers = ask_tool(folders.map((app) => ({ method: "project.editable", params: tool_params(app) })));
    folders.forEach((app, n) => expect.soft(comparable(answers[n]), app.app.name).toEqual(comparable(folder_editable(fixture, app.target))));
  });

  it("reports the sample machine's local tools as the tool does", () => {
    // The fixture's user, with nothing downloaded by the program.
    const [tools] = ask_tool([{ method: "system.tools", params: {} }], {
      HOME: FIXTURE_HOME,
      FERROQUILL_TOOL_PATH: undefined,
      FERROQUILL_CHROME: undefined,
    });
    expect(comparable(tools)).toEqual(comparable(fixture.sidecar.tool));
  });

  it("announces the methods with their argument descriptions as the tool does", () => {
    const [methods] = ask_tool([{ method: "system.methods", params: {} }]);
    expect(comparable(methods)).toEqual(comparable(outcome_value(host.keyed?.["sidecar_call"], [null, "system.methods"])));
  });
});
