// The app list of the demo workspace, built from what the page tests' host hands over: the app
// folders, the accounts, the imported app lists and the folders' portfolio summaries.
import { describe, expect, it } from "vitest";
import { build_fixture } from "../../e2e/support/fixtures";
import { portfolio_entry } from "../../e2e/support/portfolio";
import { build_app_list } from "../../src/lib/app_list";
import type { PortfolioSummary } from "../../src/lib/portfolio_app";
import { store_apps_by_account } from "../../src/lib/store_apps";

describe("the demo workspace's app list", () => {
  const fixture = build_fixture();
  const summaries = new Map(
    fixture.apps.flatMap(({ portfolio }) =>
      portfolio.kind === "folder" ? [[portfolio.path, portfolio_entry(portfolio, false, fixture.store.accounts)["summary"] as PortfolioSummary]] : [],
    ),
  );
  const apple = fixture.accounts.find((account) => account.kind === "apple")?.id ?? "";
  const agency = fixture.accounts.find((account) => account.label.startsWith("Northwind"))?.id ?? "";
  const play = fixture.accounts.find((account) => account.kind === "play")?.id ?? "";
  const folder_id = (name: string) => fixture.projects.find((project) => project.name === name)?.id ?? "";

  const records = build_app_list(
    fixture.projects,
    fixture.accounts,
    fixture.workspace.overrides,
    (project) => summaries.get(project.path),
    store_apps_by_account(fixture.storeApps, fixture.accounts),
  );

  it("shows each folder with its store apps and pairs the app without a folder", () => {
    expect(records.map((record) => [record.key, record.name, record.pairing, record.ios?.key ?? null, record.android?.key ?? null])).toEqual([
      [folder_id("Star Run"), "Star Run", "folder", `ios:${apple}:6450001234`, `android:${play}:com.demostudio.starrun`],
      [folder_id("Pocket Ledger"), "Pocket Ledger", "folder", `ios:${apple}:6450005678`, null],
      [folder_id("Tide Notes"), "Tide Notes", "folder", null, `android:${play}:com.demostudio.tidenotes`],
      // Its folder is gone: no summary names a store app for it.
      [folder_id("Orbit Golf"), "Orbit Golf", "folder", null, null],
      [
        `store:ios:${apple}:6450009012:com.demostudio.wordgarden;android:${play}:com.demostudio.wordgarden`,
        "Word Garden",
        "id",
        `ios:${apple}:6450009012`,
        `android:${play}:com.demostudio.wordgarden`,
      ],
      [`store:ios:${agency}:6450007777:com.northwind.moonmaps`, "Moon Maps", "single", `ios:${agency}:6450007777`, null],
    ]);
  });

  it("puts every app in its accounts' studio and ignores none", () => {
    const [demo, northwind] = fixture.studios.map((studio) => studio.id);
    // A folder without accounts has no studio; the agency's app is in the agency's.
    const studio_of: Record<string, string | null | undefined> = { "Orbit Golf": null, "Moon Maps": northwind };
    expect(records.map((record) => [record.name, record.studio, record.ignored, record.ignoredStores])).toEqual(
      records.map((record) => [record.name, record.name in studio_of ? studio_of[record.name] : demo, false, []]),
    );
  });
});
