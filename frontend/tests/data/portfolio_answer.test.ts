import { describe, expect, it } from "vitest";
import { normalize_portfolio } from "../../src/data/portfolio_answer";
import { attention_items } from "../../src/lib/attention";
import { release_history } from "../../src/lib/release_model";
import { app_status_line } from "../../src/lib/status_line";

describe("normalize_portfolio", () => {
  it.each([null, "x", { apps: "none" }, []])("reads %j as no apps", (value) => {
    expect(normalize_portfolio(value)).toEqual({ apps: [], at: "" });
  });

  it("keeps a well-formed entry as the tool wrote it", () => {
    const entry = {
      project: "/home/dev/star-run",
      app: { name: "Star Run", id: "com.x", platforms: { ios: { bundleId: "com.x" } } },
      summary: { apple: { bundleId: "com.x" } },
      release: { source: "live", all: [{ store: "ios", version: "1.0", phase: "live", state: "READY_FOR_SALE" }], current: null, next: null },
      storeErrors: { ios: "", android: "403" },
      staleStores: { ios: "", android: "2026-12-14T09:00:00Z" },
      catalog: { checked: "live", ok: true },
      check: { problems: ["p"], warnings: [] },
      errors: [],
      extra: 1,
    };
    expect(normalize_portfolio({ apps: [entry], at: "t" })).toEqual({ apps: [entry], at: "t" });
  });

  it("makes the members screens iterate the shape they expect, whatever the tool sent", () => {
    const { apps } = normalize_portfolio({
      apps: [
        {
          project: 5,
          app: "Star Run",
          release: { source: "live", all: [null, { store: "web", phase: "live" }, { store: "ios", version: "2", phase: "soon" }] },
          storeErrors: "both failed",
          check: { problems: "none", warnings: ["w", 3] },
          errors: "config broken",
        },
        "junk",
      ],
    });
    expect(apps).toEqual([
      {
        app: null,
        summary: null,
        catalog: null,
        release: { source: "live", all: [{ store: "ios", version: "2", phase: "soon" }] },
        storeErrors: { ios: "", android: "" },
        staleStores: { ios: "", android: "" },
        check: { problems: [], warnings: ["w"] },
        errors: [],
      },
    ]);
    // What the side bar and the attention list make of it, without failing.
    const items = attention_items("k", "Star Run", apps[0], apps[0], null);
    expect(items.map(({ text }) => text)).toEqual(["w"]);
    expect(app_status_line({ folderMissing: false, releases: apps[0]?.release?.all ?? [], attention: items, read: true, storeOnly: false }).group).toBe("draft");
  });

  it("keeps a phase it does not know, which then sorts after every known phase, other too", () => {
    const { apps } = normalize_portfolio({
      apps: [{ release: { all: [{ store: "ios", version: "2", build: 1, phase: "soon" }, { store: "ios", version: "2", build: 2, phase: "other" }, { store: "ios", version: "3", build: 3 }] } }],
    });
    const all = apps[0]?.release?.all ?? [];
    expect(all.map((entry) => entry.phase)).toEqual(["soon", "other", "other"]);
    expect(release_history(all).map((row) => row.ios?.build)).toEqual([3, 2]);
  });
});
