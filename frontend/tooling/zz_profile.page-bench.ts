import { existsSync, writeFileSync } from "node:fs";
import { resolve } from "node:path";
import type { Browser, CDPSession } from "playwright-core";
import { afterAll, beforeAll, it } from "vitest";
import { CLOCK_START, launch_chromium, open_session } from "../e2e/support/browser";
import { calls_quiet } from "./calls_quiet";
import { build_fixture, fixture_host, quiet_workspace, type Fixture } from "../e2e/support/fixtures";
import { DIST, serve_dist, type StaticServer } from "../e2e/support/static_server";
import { unpaired_store_apps } from "../e2e/support/unpaired_store_apps";
import type { ScriptedHostConfig } from "../e2e/support/scripted_host";
import type { Settings } from "../src/host/host_records";
import { PREFS_KEY } from "../src/texts/prefs";
import { keep_page_clock, time_change } from "./frame_timing";
import { main_thread_costs } from "./trace_costs";

const N = Number(process.env["APPS"] ?? 1000);
let browser: Browser; let server: StaticServer; let fixture: Fixture; let host: ScriptedHostConfig;
beforeAll(async () => {
  if (!existsSync(resolve(DIST, "index.html"))) throw new Error("no build");
  [browser, server] = await Promise.all([launch_chromium(), serve_dist()]);
  fixture = build_fixture();
  host = { ...fixture_host(fixture, { quiet: true, answers: { store_apps_cached: { value: unpaired_store_apps(fixture, N) } } }), persistLog: false };
});
afterAll(async () => { await Promise.all([browser?.close(), server?.close()]); });

interface Node { id: number; callFrame: { functionName: string; url: string; lineNumber: number; columnNumber: number }; hitCount?: number; children?: number[] }
function top(profile: { nodes: Node[]; samples: number[]; timeDeltas: number[] }, label: string) {
  const self = new Map<number, number>();
  profile.samples.forEach((id, i) => self.set(id, (self.get(id) ?? 0) + (profile.timeDeltas[i] ?? 0) / 1000));
  const by = new Map<string, number>();
  const parent = new Map<number, number>();
  for (const n of profile.nodes) for (const c of n.children ?? []) parent.set(c, n.id);
  const nodes = new Map(profile.nodes.map((n) => [n.id, n]));
  const key = (n: Node) => `${n.callFrame.functionName || "(anon)"} ${n.callFrame.url.split("/").pop()}:${n.callFrame.lineNumber + 1}`;
  const incl = new Map<string, number>();
  for (const [id, t] of self) {
    const n = nodes.get(id)!;
    by.set(key(n), (by.get(key(n)) ?? 0) + t);
    const seen = new Set<string>();
    let cur: number | undefined = id;
    while (cur !== undefined) { const k = key(nodes.get(cur)!); if (!seen.has(k)) { seen.add(k); incl.set(k, (incl.get(k) ?? 0) + t); } cur = parent.get(cur); }
  }
  const fmt = (m: Map<string, number>) => [...m].sort((a, b) => b[1] - a[1]).slice(0, 40).map(([k, v]) => `${v.toFixed(1).padStart(9)} ${k}`).join("\n");
  return `=== ${label} SELF\n${fmt(by)}\n=== ${label} INCLUSIVE\n${fmt(incl)}\n`;
}

async function profiled<T>(cdp: CDPSession, label: string, out: string[], run: () => Promise<T>): Promise<T> {
  await cdp.send("Profiler.enable");
  await cdp.send("Profiler.setSamplingInterval", { interval: 200 });
  await cdp.send("Profiler.start");
  const result = await run();
  const { profile } = await cdp.send("Profiler.stop");
  writeFileSync(`/tmp/s61_${label}.cpuprofile`, JSON.stringify(profile));
  out.push(`${label}: ${JSON.stringify(result)}\n` + top(profile as never, label));
  return result;
}

it("profiles", async () => {
  const session = await open_session(browser, { host });
  const out: string[] = [];
  await session.context.addInitScript(keep_page_clock);
  await session.context.clock.setFixedTime(CLOCK_START);
  await session.context.addInitScript(([key, value]) => localStorage.setItem(key, value), [PREFS_KEY, JSON.stringify({ onboarded: true })] as const);
  await session.page.setViewportSize({ width: 1440, height: 900 });
  await session.page.goto(`${server.origin}/index.html`);
  await session.page.waitForSelector(".side-app");
  await calls_quiet(session);
  const cdp = await session.context.newCDPSession(session.page);
  const route = { emit: "tray-route", payload: JSON.stringify({ screen: "settings" }) };
  const tracing = process.env["TRACE"] === "1";
  if (tracing) await browser.startTracing(session.page, { categories: ["devtools.timeline", "disabled-by-default-devtools.timeline"] });
  await profiled(cdp, "opened", out, () => session.page.evaluate(time_change, { change: route, selector: ".set-pair-table tbody tr", count: 2 * N }));
  if (tracing) { const buf = await browser.stopTracing(); writeFileSync("/tmp/s61_trace_opened.json", buf); out.push(`opened trace: ${JSON.stringify(main_thread_costs(buf.toString()))}`); }
  await calls_quiet(session);
  const settings: Settings = quiet_workspace(fixture).settings;
  const saved = { ...settings, notify: { ...settings.notify, rejected: !settings.notify.rejected } };
  await session.answer("settings_set", { held: true });
  await session.page.getByRole("switch", { name: "Rejected" }).click();
  await session.page.waitForFunction(() => globalThis.__FQ_TEST_HOST__?.calls().some((call) => call.name === "settings_set"));
  if (tracing) await browser.startTracing(session.page, { categories: ["devtools.timeline", "disabled-by-default-devtools.timeline"] });
  await profiled(cdp, "saved", out, () => session.page.evaluate(time_change, { change: { settle: "settings_set", value: saved }, selector: ".set-pair-table tbody tr", next_frame: true }));
  if (tracing) { const buf = await browser.stopTracing(); out.push(`saved trace: ${JSON.stringify(main_thread_costs(buf.toString()))}`); }
  await calls_quiet(session);
  await session.page.focus(".set-search input");
  await calls_quiet(session);
  if (tracing) await browser.startTracing(session.page, { categories: ["devtools.timeline", "disabled-by-default-devtools.timeline"] });
  await profiled(cdp, "key", out, () => session.page.evaluate(time_change, { change: { type: "q", into: ".set-search input" }, selector: ".set-nav-btn", next_frame: true }));
  if (tracing) { const buf = await browser.stopTracing(); out.push(`key trace: ${JSON.stringify(main_thread_costs(buf.toString()))}`); }
  writeFileSync("/tmp/s61_profile.txt", out.join("\n"));
  console.log(session.console_errors);
  await session.close();
});
