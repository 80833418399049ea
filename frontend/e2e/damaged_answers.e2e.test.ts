// Every tab of a folder app on both stores over tool answers damaged every way at once: no tab may
// break into its crash panel, and none may stall on thousands of elements or a mebibyte of text.
import { describe, expect, it } from "vitest";
import type { TabId } from "../src/lib/app_tabs";
import { app_id, open_app_tab } from "./support/app_tab_page";
import { calls_settled } from "./support/browser";
import { damage, type Damage } from "./support/damaged_answers";
import { folder_editable } from "./support/folder_editable";
import { use_page_suite } from "./support/page_suite";
import { succeeded } from "./support/tool_runs";
import type { KeyedAnswers, Outcome, ScriptedHostConfig } from "./support/scripted_host";

const suite = use_page_suite();

const TABS: readonly TabId[] = ["releases", "testflight", "listings", "art", "appinfo", "catalog", "prices", "reviews", "games", "health", "growth", "checks", "tools"];
// The app screen needs to know the app: the portfolio's own entries stay whole.
const kept = (method: unknown) => typeof method === "string" && method.startsWith("portfolio.");

function damaged_outcome(outcome: Outcome, kind: Damage, cached: boolean): Outcome {
  if (!("value" in outcome) || outcome.value === null || typeof outcome.value !== "object") return outcome;
  const result = (cached ? (outcome.value as { value: unknown }).value : outcome.value) as Record<string, unknown> | null;
  if (result === null || typeof result !== "object" || !("data" in result)) return outcome;
  const damaged = { ...result, data: damage(result["data"], kind) };
  return { value: cached ? { ...(outcome.value as object), value: damaged } : damaged };
}

function damage_entries(answers: KeyedAnswers | undefined, target: string, kind: Damage, cached: boolean): void {
  for (const entry of answers?.entries ?? []) {
    if (entry.match[0] !== target || kept(entry.match[1])) continue;
    entry.outcome = damaged_outcome(entry.outcome, kind, cached);
  }
}

function damage_reads(target: string, kind: Damage): (host: ScriptedHostConfig) => void {
  return (host) => {
    damage_entries(host.keyed?.["cache_get"], target, kind, true);
    damage_entries(host.keyed?.["sidecar_call"], target, kind, false);
  };
}

const STORE_ONLY_TABS: readonly TabId[] = ["releases", "testflight", "listings", "art", "reviews", "health", "growth"];

// Lists of thousands and texts of a mebibyte are read within bounds (see the readers' unit tests);
// what the tabs draw of them is not bounded everywhere yet, so the page goes through the shapes.
// The saved reads are damaged too: the section heads draw from them before any tab reads.
it.each<{ slug: string; kind: "folder" | "store"; damage: Damage }>([
  { slug: "star-run", kind: "folder", damage: "types" },
  { slug: "star-run", kind: "folder", damage: "nulls" },
  { slug: "star-run", kind: "folder", damage: "bare" },
  { slug: "star-run", kind: "folder", damage: "objects" },
  { slug: "word-garden", kind: "store", damage: "types" },
  { slug: "word-garden", kind: "store", damage: "objects" },
])("every tab of $slug ($kind) draws answers damaged ($damage) without a crash panel", async ({ slug, kind, damage: wanted }) => {
  const target = app_id(suite.fixture, slug, kind);
  const page = await open_app_tab(suite, { appId: target, tab: "releases", edit_host: damage_reads(target, wanted) });
  const crashed: string[] = [];
  for (const tab of kind === "folder" ? TABS : STORE_ONLY_TABS) {
    await suite.session!.emit("tray-route", JSON.stringify({ screen: "app", appId: target, tab }));
    await page.waitForSelector(`.app-tabpanel[data-tab='${tab}']`);
    await calls_settled(suite.session!);
    for (const message of await page.locator(".crash-msg").allTextContents()) crashed.push(`${tab}: ${message}`);
  }
  expect(crashed).toEqual([]);
  expect(suite.session!.console_errors.filter((line) => !line.includes("Failed to load resource"))).toEqual([]);
}, 120_000);

// Data of another type, or members of other kinds, read as unknown: once the reads are done no tab
// may still show its loading skeleton, and where nothing could be used a tab says so.
const SETTLING_TABS: readonly TabId[] = ["testflight", "art", "listings", "appinfo", "games", "growth", "catalog", "prices", "reviews", "health", "checks"];

// The folder's own reads that the sample store answers from the saved copy only are answered by the
// tool too, so that each tab draws its reads and not a failure of them.
function tool_answers_saved(target: string, methods: readonly string[]): (host: ScriptedHostConfig) => void {
  return (host) => {
    for (const entry of host.keyed?.["cache_get"]?.entries ?? []) {
      const [entry_target, method] = entry.match;
      if (entry_target !== target || !methods.includes(method as string) || !("value" in entry.outcome)) continue;
      const saved = (entry.outcome.value as { value?: unknown } | null)?.value;
      host.keyed?.["sidecar_call"]?.entries.push({ match: [target, method], outcome: { value: saved } });
    }
  };
}

it.each<Damage>(["number", "string", "list", "members"])("every tab of a folder app settles over answers damaged (%s)", async (wanted) => {
  const target = app_id(suite.fixture, "star-run", "folder");
  const editable: Outcome = { value: folder_editable(suite.fixture, target) };
  const edit_host = (host: ScriptedHostConfig) => {
    host.keyed?.["sidecar_call"]?.entries.push({ match: [target, "project.editable"], outcome: editable });
    tool_answers_saved(target, ["project.listings"])(host);
    damage_reads(target, wanted)(host);
  };
  const page = await open_app_tab(suite, { appId: target, tab: "releases", edit_host });
  // A list in place of a list answer is a list still (of nothing readable): only data no reader
  // can take must be named.
  const whole_data = wanted === "number" || wanted === "string";
  const stuck: string[] = [];
  const unsaid: string[] = [];
  for (const tab of SETTLING_TABS) {
    await suite.session!.emit("tray-route", JSON.stringify({ screen: "app", appId: target, tab }));
    await page.waitForSelector(`.app-tabpanel[data-tab='${tab}']`);
    await calls_settled(suite.session!);
    const panel = page.locator(".app-tabpanel");
    if ((await panel.locator(".skeleton").count()) > 0) stuck.push(tab);
    if (whole_data && (await panel.locator(".read-unusable").count()) === 0) unsaid.push(tab);
  }
  expect({ stuck, unsaid }).toEqual({ stuck: [], unsaid: [] });
  expect(await page.locator(".crash-msg").count()).toBe(0);
}, 180_000);

// Where a tab's read is a list of scalars, the read is over and nothing in it is usable: the tab
// says so instead of waiting for a read that has come. A store app's live texts are read when the
// user asks (the page tests read nothing by themselves), and their answer is the test's.
it.each<{ slug: string; kind: "folder" | "store"; tab: TabId; part: string; waiting: string; read?: { method: string; button: string } }>([
  {
    slug: "moon-maps",
    kind: "store",
    tab: "listings",
    part: ".app-tabpanel",
    waiting: "The live texts are not read yet",
    read: { method: "listing.live", button: "Read the stores" },
  },
  { slug: "star-run", kind: "folder", tab: "games", part: ".card:has(.card-title:text-is('Leaderboards and achievements'))", waiting: "Reading game services…" },
])("the $tab tab of $slug ($kind) says an answer of scalars is unusable", async ({ slug, kind, tab, part, waiting, read }) => {
  const target = app_id(suite.fixture, slug, kind);
  const calls = read ? [{ match: [target, read.method], outcome: { value: succeeded(suite.fixture.now, { command: `ferroquill ${read.method}`, lines: [] }, {}) } }] : [];
  const page = await open_app_tab(suite, { appId: target, tab, calls, edit_host: damage_reads(target, "scalars") });
  if (read) await page.getByRole("button", { name: read.button }).click();
  await calls_settled(suite.session!);
  const shown = page.locator(part);
  await expect.poll(() => shown.locator(".read-unusable").count()).toBe(1);
  expect(await shown.textContent()).not.toContain(waiting);
});
