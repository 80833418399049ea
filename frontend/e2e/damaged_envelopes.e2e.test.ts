// Tool answers whose data is whole but whose other members came damaged: each tab of a folder app
// draws what the same answers draw whole, never a read that seems not to have happened.
import { expect, it } from "vitest";
import type { TabId } from "../src/lib/app_tabs";
import { app_id, open_app_tab } from "./support/app_tab_page";
import { calls_settled } from "./support/browser";
import { folder_editable } from "./support/folder_editable";
import { use_page_suite } from "./support/page_suite";
import type { ScriptedHostConfig } from "./support/scripted_host";

const suite = use_page_suite();

const TABS: readonly TabId[] = ["releases", "testflight", "listings", "art", "appinfo", "catalog", "prices", "reviews", "games", "health", "growth", "checks"];

type Envelope = Record<string, unknown>;

const ENVELOPE_DAMAGES: readonly { name: string; members: Envelope }[] = [
  { name: "ok of another type", members: { ok: "yes" } },
  { name: "outcome of another type", members: { outcome: 5 } },
  { name: "exit code as text", members: { exitCode: "0" } },
  { name: "command as a list", members: { command: ["x"] } },
  { name: "output as an object", members: { output: { a: 1 } } },
  { name: "every member at once", members: { ok: "yes", outcome: 5, exitCode: "0", command: ["x"], output: { a: 1 } } },
];

const portfolio_method = (method: unknown) => typeof method === "string" && method.startsWith("portfolio.");

function with_envelope(result: unknown, members: Envelope): unknown {
  return typeof result === "object" && result !== null ? { ...result, ...members } : result;
}

// Automatic reading on; the tool answers every read of the app the saved copies hold (the sample
// store answers some of them from the saved copy only), and both come with the envelope damaged.
function answers_of(target: string, members: Envelope | null): (host: ScriptedHostConfig) => void {
  return (host) => {
    host.answers!["workspace_get"] = { value: suite.fixture.workspace };
    const calls = host.keyed!["sidecar_call"]!;
    calls.entries.push({ match: [target, "project.editable"], outcome: { value: folder_editable(suite.fixture, target) } });
    const answered = new Set(calls.entries.filter((entry) => entry.match[0] === target).map((entry) => JSON.stringify(entry.match.slice(1))));
    for (const entry of host.keyed?.["cache_get"]?.entries ?? []) {
      const [entry_target, method, args] = entry.match;
      if (entry_target !== target || portfolio_method(method) || !("value" in entry.outcome)) continue;
      const saved = entry.outcome.value as { value?: unknown; at?: string };
      if (!answered.has(JSON.stringify([method, args]))) calls.entries.push({ match: [target, method, args], outcome: { value: saved.value } });
      if (members !== null) entry.outcome = { value: { ...saved, value: with_envelope(saved.value, members) } };
    }
    if (members === null) return;
    for (const entry of calls.entries) {
      if (entry.match[0] === target && !portfolio_method(entry.match[1]) && "value" in entry.outcome) {
        entry.outcome = { value: with_envelope(entry.outcome.value, members) };
      }
    }
  };
}

async function tab_texts(members: Envelope | null): Promise<Record<string, string>> {
  const target = app_id(suite.fixture, "star-run", "folder");
  const page = await open_app_tab(suite, { appId: target, tab: "releases", edit_host: answers_of(target, members) });
  const texts: Record<string, string> = {};
  for (const tab of TABS) {
    await suite.session!.emit("tray-route", JSON.stringify({ screen: "app", appId: target, tab }));
    await page.waitForSelector(`.app-tabpanel[data-tab='${tab}']`);
    await calls_settled(suite.session!);
    texts[tab] = (await page.locator(".app-tabpanel").innerText()).replace(/\s+/g, " ");
  }
  await suite.session!.close();
  suite.session = undefined;
  return texts;
}

it("every tab of a folder app draws whole data under a damaged envelope as it draws it whole", async () => {
  const whole = await tab_texts(null);
  const differing: Record<string, Record<string, string>> = {};
  for (const { name, members } of ENVELOPE_DAMAGES) {
    const damaged = await tab_texts(members);
    for (const tab of TABS) {
      if (damaged[tab] !== whole[tab]) (differing[name] ??= {})[tab] = damaged[tab]!.slice(0, 200);
    }
  }
  expect(differing).toEqual({});
}, 600_000);
