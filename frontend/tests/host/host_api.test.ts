import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { hostApi } from "../../src/host/host_api";
import { projectReads } from "../../src/host/project_reads";
import { install_recording_host, type RecordedCall } from "../support/recording_host";

// Granted to the main window but reached another way: the shell's own event subscription calls,
// and the card snapshot, which the card feeder sends through the card page's command module.
const NOT_IN_HOST_API = new Set(["plugin:event|listen", "plugin:event|unlisten", "card_snapshot"]);

function main_window_commands(): string[] {
  const path = fileURLToPath(new URL("../../../capabilities/main.json", import.meta.url));
  const capability = JSON.parse(readFileSync(path, "utf8")) as { commands: string[] };
  return capability.commands.filter((command) => !NOT_IN_HOST_API.has(command));
}

let calls: RecordedCall[];

beforeEach(() => {
  calls = install_recording_host().calls;
});

afterEach(() => {
  globalThis.__FQ_HOST__ = undefined;
});

type AnyMethod = (...args: unknown[]) => Promise<unknown>;

describe("hostApi against the main window's capability", () => {
  it("has one method per granted command and none for a command the window may not call", async () => {
    for (const method of Object.values(hostApi)) await (method as AnyMethod)();
    const called = calls.map((call) => call.name);
    expect(new Set(called).size).toBe(called.length);
    expect([...called].sort()).toEqual(main_window_commands().sort());
  });
});

describe("the arguments each method sends", () => {
  const finding = { id: "ads-frequency" };
  it.each<[string, () => Promise<unknown>, string, Record<string, unknown>]>([
    ["a tool call without target, params or job", () => hostApi.call("apple.status"), "sidecar_call",
      { method: "apple.status", projectId: null, params: null, job: null }],
    ["a tool call with everything", () => hostApi.call("reviews.list", "p1", { args: { days: 7 }, live: true }, "job-1"), "sidecar_call",
      { method: "reviews.list", projectId: "p1", params: { args: { days: 7 }, live: true }, job: "job-1" }],
    ["a cached read without arguments", () => hostApi.cached("apple.status", "p1"), "cache_get",
      { method: "apple.status", projectId: "p1", args: {} }],
    ["a confirmed write without arguments or job", () => hostApi.writeWithConfirm("listing.set", "p1"), "write_with_confirm",
      { method: "listing.set", projectId: "p1", args: {}, job: null }],
    ["a portfolio check", () => hostApi.portfolio(), "portfolio_status", { live: false, stores: [], job: null }],
    ["a live portfolio read", () => hostApi.portfolio(true, "pf-1", ["ios:a:1"]), "portfolio_status",
      { live: true, stores: ["ios:a:1"], job: "pf-1" }],
    ["a Play account without studio", () => hostApi.addPlayAccount("Demo"), "account_add_play", { label: "Demo", studio: null }],
    ["an App Store account without studio", () => hostApi.addAppleAccount("Demo", "DEMOKEY001", "uuid"), "account_add_apple",
      { label: "Demo", keyId: "DEMOKEY001", issuerId: "uuid", studio: null }],
    ["a key check without job", () => hostApi.checkAccount("a1"), "account_check", { id: "a1", job: null }],
    ["an app import without job", () => hostApi.refreshStoreApps("a1"), "store_apps_refresh", { id: "a1", job: null }],
    ["a new studio", () => hostApi.saveStudio(null, "Demo Studio", "indigo"), "studio_save", { id: null, name: "Demo Studio", color: "indigo" }],
    ["a studio logo pick", () => hostApi.studioLogo("s1"), "studio_logo", { id: "s1", clear: false }],
    ["a notification without target", () => hostApi.notify("Title", "Body"), "notify", { title: "Title", body: "Body", target: null }],
    ["a fastlane import without profile", () => hostApi.importFastlane(), "project_import_fastlane", { profile: null }],
    ["an export of no personal data", () => hostApi.exportSave("prices", "csv", "a,b"), "export_save",
      { name: "prices", kind: "csv", content: "a,b", personal: false }],
    ["the app folder itself shown", () => hostApi.reveal("p1"), "project_reveal", { projectId: "p1", rel: "", open: false }],
    ["a page log line without detail", () => hostApi.logWebview("warn", "slow"), "log_webview",
      { level: "warn", message: "slow", detail: null }],
    ["an account update that leaves the studio out", () => hostApi.updateAccount("a1", "Demo"), "account_update", { id: "a1", label: "Demo" }],
    ["app folder accounts given as null", () => hostApi.setProjectAccounts("p1", null, "a2"), "project_set_accounts",
      { id: "p1", play: null, apple: "a2" }],
    ["an AI fix run", () => hostApi.aiFixRun("p1", finding, "fix-1"), "ai_fix_run", { projectId: "p1", finding, job: "fix-1" }],
    ["a command without arguments", () => hostApi.projects(), "projects_list", {}],
  ])("%s", async (_case, send, command, args) => {
    await send();
    expect(calls).toEqual([{ name: command, args }]);
  });

  it("reads an app folder's own data with only its id", async () => {
    const reads = Object.entries(projectReads);
    for (const [, read] of reads) await read("p1");
    expect(calls.map((call) => call.args)).toEqual(
      ["project.icon", "project.listings", "reviews.drafts", "project.listing_text", "project.declarations", "project.renders"].map(
        (method) => ({ method, projectId: "p1", params: null, job: null }),
      ),
    );
    expect(reads.map(([name]) => name)).toEqual(["icon", "listings", "drafts", "listingText", "declarations", "renders"]);
  });
});
