import { afterEach, beforeEach, describe, expect, it } from "vitest";
import type { ToastRecord } from "../../src/data/data_context";
import type { ExportItem } from "../../src/exports/export_item";
import {
  analytics_export,
  catalog_export,
  data_safety_export,
  declarations_export,
  health_export,
  listings_export,
  portfolio_export,
  prices_export,
  readiness_export,
  reviews_export,
} from "../../src/exports/export_items";
import { save_export } from "../../src/exports/save_export";
import type { PageHost } from "../../src/host/page_host";

const NOW = Date.parse("2025-03-14T23:30:00Z");

interface Call {
  name: string;
  args: Record<string, unknown>;
}

let calls: Call[];
let toasts: ToastRecord[];
let answers: Record<string, () => Promise<unknown>>;

beforeEach(() => {
  calls = [];
  toasts = [];
  answers = {};
  const host: PageHost = {
    label: "main",
    invoke: (name, args = {}) => {
      calls.push({ name, args: args as Record<string, unknown> });
      return answers[name]?.() ?? Promise.resolve(null);
    },
    listen: () => Promise.resolve(() => Promise.resolve()),
    startDragging: () => Promise.resolve(),
  };
  globalThis.__FQ_HOST__ = host;
});

afterEach(() => {
  globalThis.__FQ_HOST__ = undefined;
});

const toast = (record: ToastRecord) => {
  toasts.push(record);
  return String(toasts.length);
};

function item(fields: Partial<ExportItem>): ExportItem {
  return { id: "x", label: "Reviews (CSV)", icon: "star", kind: "csv", file: "Star Run reviews 2025-03-14", personal: true, disabled: false, build: () => "a,b\n", ...fields };
}

describe("save_export", () => {
  it("hands the built content to the host's save and shows where it went", async () => {
    answers["export_save"] = () => Promise.resolve("/home/dana/Star Run reviews 2025-03-14.csv");
    await save_export(item({ build: () => Promise.resolve("store,date\n") }), toast);
    expect(calls).toEqual([
      { name: "export_save", args: { name: "Star Run reviews 2025-03-14", kind: "csv", content: "store,date\n", personal: true } },
    ]);
    expect(toasts).toEqual([{ kind: "ok", title: "Saved", detail: "/home/dana/Star Run reviews 2025-03-14.csv" }]);
  });

  it("shows nothing when the user cancels a dialog", async () => {
    await save_export(item({}), toast);
    expect(calls.map((call) => call.name)).toEqual(["export_save"]);
    expect(toasts).toEqual([]);
  });

  it("says why a disabled item cannot be saved, and calls nothing", async () => {
    let built = false;
    await save_export(item({ disabled: "Read it first", build: () => ((built = true), "") }), toast);
    expect([calls, built, toasts]).toEqual([[], false, [{ kind: "info", title: "Reviews (CSV)", detail: "Read it first" }]]);
  });

  it.each<[string, () => void, Partial<ExportItem>, string]>([
    ["the host refuses the file", () => (answers["export_save"] = () => Promise.reject({ code: -1, message: "export: too big" })), {}, "export: too big"],
    ["the content cannot be built", () => undefined, { build: () => Promise.reject(new Error("no data")) }, "no data"],
  ])("reports a failure when %s", async (_case, arrange, fields, detail) => {
    arrange();
    await save_export(item(fields), toast);
    expect(toasts).toEqual([{ kind: "bad", title: "Export failed", detail }]);
  });
});

describe("the listings export", () => {
  it("reads the folder's listing files when it is saved and writes them as the report", async () => {
    answers["sidecar_call"] = () => Promise.resolve({ ok: true, data: { play: { path: "/a/store/listing.md", text: "text" } } });
    answers["export_save"] = () => Promise.resolve("/a/x.md");
    await save_export(listings_export("Star Run", "folder-1", true, NOW), toast);
    expect(calls).toEqual([
      { name: "sidecar_call", args: { method: "project.listing_text", projectId: "folder-1", params: null, job: null } },
      {
        name: "export_save",
        args: { name: "Star Run listings 2025-03-14", kind: "md", content: "# Star Run: store listings\n\n<!-- Google Play: store/listing.md -->\ntext\n", personal: false },
      },
    ]);
  });

  it.each([
    ["with the tool's output", { ok: false, output: "12:00:00 [local] no listing files\n" }, "12:00:00 [local] no listing files"],
    ["with the general text when the tool printed nothing", { ok: false }, "Export failed"],
  ])("fails without data %s", async (_case, answer, detail) => {
    answers["sidecar_call"] = () => Promise.resolve(answer);
    await save_export(listings_export("Star Run", "folder-1", true, NOW), toast);
    expect(calls.map((call) => call.name)).toEqual(["sidecar_call"]);
    expect(toasts).toEqual([{ kind: "bad", title: "Export failed", detail }]);
  });
});

describe("the export items", () => {
  const shown = (entry: ExportItem) => [entry.id, entry.label, entry.kind, entry.file, entry.personal, entry.disabled];

  it("names and labels each item, and says why it waits while its screen has no data", () => {
    expect(
      [
        portfolio_export([], 0, NOW),
        declarations_export("Star Run", null, NOW),
        data_safety_export("Star Run", {}, NOW),
        catalog_export("Star Run", undefined, NOW),
        readiness_export("Star Run", null, {}, NOW),
        health_export("Star Run", null, NOW),
        analytics_export("Star Run", null, NOW),
        listings_export("Star Run", "folder-1", false, NOW),
        prices_export("Star Run", null, NOW),
        reviews_export("Star Run", null, NOW),
      ].map(shown),
    ).toEqual([
      ["portfolio-csv", "Portfolio (CSV)", "csv", "ferroquill portfolio 2025-03-14", false, "No apps yet"],
      ["decl-md", "Store declarations (Markdown)", "md", "Star Run store declarations 2025-03-14", false, "Read it first"],
      ["ds-csv", "Data safety (Play CSV)", "csv", "Star Run data safety 2025-03-14", false, "The config has no Data safety answers"],
      ["catalog-md", "Catalog parity (Markdown)", "md", "Star Run catalog parity 2025-03-14", false, "Read it first"],
      ["validate-md", "Store readiness report (Markdown)", "md", "Star Run store readiness 2025-03-14", false, "Read it first"],
      ["health-md", "Health report (Markdown)", "md", "Star Run health 2025-03-14", false, "Read it first"],
      ["analytics-csv", "Analytics, daily (CSV)", "csv", "Star Run analytics 2025-03-14", false, "Read it first"],
      ["listings-md", "Listings (Markdown)", "md", "Star Run listings 2025-03-14", false, "No listing files in this app folder"],
      ["prices-csv", "Prices (CSV, price sheet format)", "csv", "Star Run prices 2025-03-14", false, "Read it first"],
      ["reviews-csv", "Reviews (CSV)", "csv", "Star Run reviews 2025-03-14", true, "Read it first"],
    ]);
  });

  it("says when the portfolio's search or filter hides every app it would export", () => {
    expect(portfolio_export([], 3, NOW).disabled).toBe("The search or the studio filter hides every app");
    expect(portfolio_export([{ name: "Star Run", studio: null, entry: null }], 3, NOW).disabled).toBe(false);
  });

  it("is ready once its screen has data", async () => {
    const reviews = reviews_export("Star Run", [], NOW);
    expect(reviews.disabled).toBe(false);
    expect(await reviews.build()).toBe("store,date,rating,territory,version,title,review,replied,reply\n");
  });
});
