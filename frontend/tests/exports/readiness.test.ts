import { describe, expect, it } from "vitest";
import { check_text_store, owner_questions, readiness_findings, type ValidateFinding } from "../../src/exports/readiness_findings";
import { readiness_report } from "../../src/exports/readiness_report";

const NOW = Date.parse("2025-03-14T09:00:00Z");

describe("check_text_store", () => {
  it.each([
    ["Play: the listing has no short description", "play"],
    ["Google Play data safety is incomplete", "play"],
    ["ANDROID versionCode is missing", "play"],
    ["apple.usesNonExemptEncryption is not set", "apple"],
    ["App Store subtitle is too long", "apple"],
    ["AppStore screenshots are missing", "apple"],
    ["iOS build number is not set", "apple"],
    ["  TestFlight group is empty", "apple"],
    ["store/appstore.md [tr]: description is empty", "both"],
  ])("puts %j under %s", (text, store) => {
    expect(check_text_store(text)).toBe(store);
  });
});

describe("readiness_findings", () => {
  it("merges a finding reported for each store into one for both, taking the link and fix the first lacked", () => {
    const validate: ValidateFinding[] = [
      { level: "warn", msg: "Privacy policy URL does not answer", code: "web.privacy", store: "apple", url: "", fix: "" },
      { level: "warn", msg: "Privacy policy URL does not answer", code: "web.privacy2", store: "play", url: "https://x.example/p", fix: "Publish it" },
    ];
    expect(readiness_findings({ findings: validate }, null)).toEqual([
      {
        store: "both",
        level: "warn",
        source: "validate",
        rule: "web.privacy",
        guideline: "",
        title: "Privacy policy URL does not answer",
        evidence: [],
        fix: "Publish it",
        url: "https://x.example/p",
      },
    ]);
  });

  it("keeps findings with the same title at different levels apart", () => {
    const validate: ValidateFinding[] = [
      { level: "warn", msg: "Screenshots", store: "apple" },
      { level: "blocker", msg: "Screenshots", store: "apple" },
    ];
    expect(readiness_findings({ findings: validate }, null).map((finding) => finding.level)).toEqual(["blocker", "warn"]);
  });

  it("orders by level, then store, with the config check's items before the stores' of equal rank", () => {
    const findings = readiness_findings(
      {
        findings: [
          { level: "ok", msg: "Build is valid", store: "apple" },
          { level: "warn", msg: "Long title", store: "play" },
          { level: "blocker", msg: "Missing product", store: "play" },
          { level: "warn", msg: "Empty subtitle", store: "apple" },
        ],
      },
      { problems: ["Icon is missing"], warnings: ["apple: no review notes"], hints: ["play: add a promo video"], items: [{ what: "Listing", detail: "3 languages" }] },
    );
    expect(findings.map(({ level, store, title }) => `${level} ${store} ${title}`)).toEqual([
      "blocker play Missing product",
      "blocker both Icon is missing",
      "warn apple apple: no review notes",
      "warn apple Empty subtitle",
      "warn play Long title",
      "info play play: add a promo video",
      "ok apple Build is valid",
      "ok both Listing: 3 languages",
    ]);
  });

  it("reads the file and line at the end of a message as its evidence", () => {
    const [finding] = readiness_findings({ findings: [{ level: "warn", msg: "Keyword stuffing (store/appstore.md:14)", store: "apple" }] }, null);
    expect(finding?.evidence).toEqual(["store/appstore.md:14"]);
  });
});

describe("owner_questions", () => {
  it("asks about open findings only the owner can settle, once per text", () => {
    const findings = readiness_findings(
      {
        findings: [
          { level: "warn", msg: "Content rights: ask the owner", store: "apple", url: "https://appstoreconnect.apple.com/apps" },
          { level: "blocker", msg: "Content rights: ask the owner", store: "apple" },
          { level: "warn", msg: "The answer is not in the config: user-generated content", store: "apple" },
          { level: "warn", msg: "Data safety still holds template answers", store: "play" },
          { level: "ok", msg: "Encryption: still to answer", store: "apple" },
          { level: "warn", msg: "Short description is long", store: "play" },
        ],
      },
      null,
    );
    expect(owner_questions(findings)).toEqual([
      { store: "apple", text: "Content rights: ask the owner", url: "" },
      { store: "apple", text: "The answer is not in the config: user-generated content", url: "" },
      { store: "play", text: "Data safety still holds template answers", url: "" },
    ]);
  });
});

describe("readiness_report", () => {
  it("writes both stores' shared finding under Both stores, hides a real e-mail address, and links only secure addresses", () => {
    const report = readiness_report(
      "Tide Notes",
      {
        findings: [
          { level: "blocker", msg: "Support contact: ask the owner", code: "contact", store: "apple", fix: "Write to owner@tidenotes.app", url: "https://appstoreconnect.apple.com/apps" },
          { level: "blocker", msg: "Support contact: ask the owner", code: "contact", store: "play", fix: "", url: "" },
          { level: "warn", msg: "Release notes | too long (store/listing.md:3)", code: "notes", store: "play", url: "javascript:alert(1)" },
        ],
      },
      null,
      {},
      NOW,
    );
    expect(report).toBe(
      [
        "# Tide Notes: store readiness",
        "",
        "| store | verdict | blockers | warnings | passed |",
        "|---|---|---|---|---|",
        "| App Store | Ready to submit | 0 | 0 | 0 |",
        "| Google Play | Ready to submit | 0 | 1 | 0 |",
        "| Both stores | 1 blocker | 1 | 0 | 0 |",
        "",
        "scan: skipped · check: skipped · validate: ran",
        "",
        "## Google Play",
        "",
        "| level | rule | guideline | finding | evidence | fix | console |",
        "|---|---|---|---|---|---|---|",
        "| Warning | notes |  | Release notes \\| too long (store/listing.md:3) | store/listing.md:3 |  |  |",
        "",
        "## Both stores",
        "",
        "| level | rule | guideline | finding | evidence | fix | console |",
        "|---|---|---|---|---|---|---|",
        "| Blocker | contact |  | Support contact: ask the owner |  | Write to [email hidden] | [open](https://appstoreconnect.apple.com/apps) |",
        "",
        "## Questions only you can answer",
        "",
        "- [ ] **Both stores:** Support contact: ask the owner ([open](https://appstoreconnect.apple.com/apps))",
        "",
        "ferroquill desktop · 2025-03-14T09:00:00Z",
        "",
      ].join("\n"),
    );
  });

  it("counts blockers in the verdict of each store", () => {
    const blockers = (count: number, store: string) => Array.from({ length: count }, (_, n) => ({ level: "blocker", msg: `${store} ${n}`, store }));
    const report = readiness_report("App", { findings: [...blockers(2, "apple"), ...blockers(1, "play")] }, "2025-03-14T08:00:00Z", {}, NOW);
    expect(report).toContain("| App Store | 2 blockers | 2 | 0 | 0 |\n| Google Play | 1 blocker | 1 | 0 | 0 |\n\n");
  });
});
