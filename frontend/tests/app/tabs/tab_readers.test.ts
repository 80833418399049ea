// Every tab's reader over a real answer of the sample store, and over that answer damaged every way
// the page tests damage it: reading never throws, keeps what was readable, and gives a shape that
// reads the same again (no member of a wrong type slips through).
import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { read_live_art, read_renders } from "../../../src/app/tabs/art/art_data";
import { read_catalog_diff } from "../../../src/app/tabs/catalog/catalog_reads";
import { read_readiness } from "../../../src/app/tabs/checks/readiness_score";
import { read_scan } from "../../../src/app/tabs/checks/scan_findings";
import { read_declarations } from "../../../src/app/tabs/declarations/declarations_data";
import { read_games_status } from "../../../src/app/tabs/games/games_status";
import { read_analytics, read_aso, read_ppo } from "../../../src/app/tabs/growth/growth_data";
import { read_health, read_issue_sample } from "../../../src/app/tabs/health/health_data";
import { read_current_prices } from "../../../src/app/tabs/prices/price_reads";
import { read_sheet_diff } from "../../../src/app/tabs/prices/sheet_comparison";
import { read_reviews } from "../../../src/app/tabs/reviews/inbox";
import { read_testflight } from "../../../src/app/tabs/testflight/testflight_rules";
import type { Reader } from "../../../src/lib/answer_shape";
import { damage, type Damage } from "../../../e2e/support/damaged_answers";

const sample = JSON.parse(readFileSync(new URL("../../../../cli-sim/data/apps/star-run.json", import.meta.url), "utf8")) as {
  reads: Record<string, { data?: unknown; values?: Record<string, { data?: unknown }> }>;
  reviews: unknown[];
};
const stored = (method: string) => sample.reads[method]?.data;

const READERS: [string, Reader<unknown>, unknown][] = [
  ["health", read_health, stored("health")],
  ["health.issue", read_issue_sample, sample.reads["health.issue"]?.values?.["c91f0a"]?.data],
  ["reviews.list", read_reviews, sample.reviews],
  ["apple.testflight_status", read_testflight, stored("apple.testflight_status")],
  ["catalog.diff", read_catalog_diff, stored("catalog.diff")],
  ["prices.current", read_current_prices, stored("prices.current")],
  ["prices.diff", read_sheet_diff, stored("prices.diff")],
  ["project.declarations", read_declarations, stored("project.declarations")],
  ["project.renders", read_renders, stored("project.renders")],
  ["art.live", read_live_art, stored("art.live")],
  ["apple.ppo_status", read_ppo, stored("apple.ppo_status")],
  ["games.status", read_games_status, stored("games.status")],
  ["analytics.compare", read_analytics, stored("analytics.compare")],
  ["aso.audit", read_aso, stored("aso.audit")],
  ["scan", read_scan, stored("scan")],
  ["validate", read_readiness, stored("validate")],
];

const KINDS: Damage[] = ["types", "nulls", "bare", "lists", "texts"];

describe.each(READERS)("the reader of %s", (_method, reader, answer) => {
  it("keeps a whole answer's members as they are", () => {
    expect(answer).toBeDefined();
    const read = reader(answer);
    expect(read).not.toBeNull();
    // Members the screens never read are dropped; every one they read survives, versions and
    // API levels given as numbers written as text.
    const written = (value: unknown) => JSON.parse(JSON.stringify(value, (_key, member: unknown) => (member === null ? undefined : typeof member === "number" ? String(member) : member))) as object;
    expect(written(answer)).toMatchObject(written(read));
  });

  // The limit only leaves room for comparing thousands of elements on a busy machine.
  it.each(KINDS)("reads the answer damaged (%s) into a shape that reads the same again", { timeout: 60_000 }, (kind) => {
    const read = reader(damage(answer, kind));
    expect(reader(read)).toEqual(read);
  });
});
