// The rules of the reports that the sample store does not reach.
import { describe, expect, it } from "vitest";
import { declarations_report, type DeclarationsData } from "../../src/exports/declarations_report";
import { listings_report } from "../../src/exports/listings_report";
import { price_sheet_csv } from "../../src/exports/price_sheet_csv";
import type { PriceRow } from "../../src/lib/store_data/prices";

describe("price_sheet_csv", () => {
  const row = (fields: Partial<PriceRow>): PriceRow => ({ product: "coins", store: "apple", region: "US", currency: "USD", price: 1, ...fields });

  it("drops a derived price where one was set by hand, and keeps derived prices of other places and dates", () => {
    const rows = [
      row({ region: "GB", currency: "GBP", price: 0.79, kind: "auto" }),
      row({ region: "GB", currency: "GBP", price: 0.99 }),
      row({ region: "DE", currency: "EUR", price: 0.89, kind: "auto" }),
      row({ region: "DE", currency: "EUR", price: 1.09, kind: "manual", startDate: "2025-04-01" }),
      row({ store: "play", region: "GB", currency: "GBP", price: 0.79, kind: "auto" }),
      row({ product: "boost", price: 2.99, kind: "manual" }),
    ];
    expect(price_sheet_csv({ rows })).toBe(
      [
        "product,store,region,currency,price,start_date,kind",
        "boost,apple,US,USD,2.99,,manual",
        "coins,apple,DE,EUR,0.89,,auto",
        "coins,apple,DE,EUR,1.09,2025-04-01,manual",
        "coins,apple,GB,GBP,0.99,,manual",
        "coins,play,GB,GBP,0.79,,auto",
        "",
      ].join("\n"),
    );
  });
});

describe("declarations_report", () => {
  const data_safety = (fields: NonNullable<DeclarationsData["dataSafety"]>): DeclarationsData => ({ dataSafety: fields });
  const deletion_line = (data: DeclarationsData) =>
    declarations_report("Tide Notes", data)
      .split("\n")
      .find((line) => line.startsWith("Collects data"));

  it.each<[string, DeclarationsData, string]>([
    [
      "data deleted by itself within 90 days",
      data_safety({ collectsData: true, encryptedInTransit: true, accountCreation: ["PSL_ACM_USER_ID"], partialDeletion: "auto90" }),
      "Collects data: yes · encrypted in transit: yes · data deletion without deleting the account: no, deleted automatically within 90 days",
    ],
    [
      "partial deletion offered",
      data_safety({ collectsData: true, encryptedInTransit: false, accountCreation: [], partialDeletion: true }),
      "Collects data: yes · encrypted in transit: no · data deletion without deleting the account: yes",
    ],
    [
      "nothing answered",
      data_safety({}),
      "Collects data: not answered · encrypted in transit: not answered · data deletion without deleting the account: not answered",
    ],
    ["no accounts at all", data_safety({ collectsData: false, accountCreation: ["PSL_ACM_NONE"] }), "Collects data: no · encrypted in transit: not answered"],
  ])("writes the Data safety line with %s", (_case, data, line) => {
    expect(deletion_line(data)).toBe(line);
  });

  it("writes only the App Review section without other answers, with what is missing said so", () => {
    expect(declarations_report("Tide Notes", { review: { signInRequired: true, contact: "", notesBytes: 0, notesMax: 4000 } })).toBe(
      [
        "# Tide Notes: store declarations",
        "",
        "From ferroquill.config.ts and .ferroquill/ (contact and demo account masked).",
        "",
        "## App Review",
        "",
        "Sign-in required: yes · contact: missing · demo account: none · notes: 0 / 4000 bytes",
        "",
      ].join("\n"),
    );
  });

  it("writes app info that is not set", () => {
    const report = declarations_report("Pocket Ledger", { appInfo: { categories: { primary: null }, ageRating: [] }, encryption: null });
    expect(report).toContain(
      [
        "Category: not set",
        "Age rating overrides: none (every question none / false)",
        "Content rights: not set",
        "Export compliance (non-exempt encryption): not answered",
      ].join("\n"),
    );
  });
});

describe("listings_report", () => {
  it("names each store's file by its last two path parts, with the text trimmed", () => {
    const report = listings_report("Star Run", {
      play: { path: "C:\\Users\\dana\\apps\\star-run\\store\\listing.md", text: "\n# Google Play listing\n\ntitle: Star Run\n\n" },
      apple: { path: "/home/dana/apps/star-run/store/appstore.md", text: "# App Store listing" },
    });
    expect(report).toBe(
      [
        "# Star Run: store listings",
        "",
        "<!-- Google Play: store/listing.md -->",
        "# Google Play listing\n\ntitle: Star Run",
        "",
        "<!-- App Store: store/appstore.md -->",
        "# App Store listing",
        "",
      ].join("\n"),
    );
  });

  it("writes only the stores the folder has a file for", () => {
    expect(listings_report("Tide Notes", { play: { path: "store/listing.md", text: "x" } })).toBe(
      "# Tide Notes: store listings\n\n<!-- Google Play: store/listing.md -->\nx\n",
    );
  });
});
