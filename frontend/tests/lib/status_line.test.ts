import { afterEach, describe, expect, it } from "vitest";
import type { AttentionItem } from "../../src/lib/attention";
import type { ReleaseEntry } from "../../src/lib/release_model";
import { app_status_line, type AppStatusLine, type StatusInput } from "../../src/lib/status_line";
import { format_share } from "../../src/lib/format";
import { set_page_language } from "../../src/texts/page_text";
import { ios, play } from "../support/release_entries";

afterEach(() => set_page_language("en"));

const item = (tone: AttentionItem["tone"], tab: AttentionItem["tab"] = "checks", text = "x"): AttentionItem => ({
  app: "Star Run",
  projectId: "k",
  tone,
  text,
  tab,
});

const base: StatusInput = { folderMissing: false, releases: [], attention: [], read: true, storeOnly: false };
const line = (group: AppStatusLine["group"], text: string, tone: AppStatusLine["tone"]) => ({ group, text, tone });

const BLOCKERS = [item("bad"), item("bad"), item("bad")];
const CRASH = item("bad", "health", "Crash rate near or over the Google Play threshold");
const ANR = item("warn", "health", "ANR rate near or over the Google Play threshold");

describe("app_status_line: the first rule that applies", () => {
  it.each<[string, Partial<StatusInput>, AppStatusLine]>([
    [
      "1. a missing folder before everything",
      { folderMissing: true, releases: [ios("1.0", "rejected")], attention: BLOCKERS },
      line("attention", "Folder missing", "bad"),
    ],
    [
      "2. a rejection before a halt and blockers",
      { releases: [play("2.0", "halted"), ios("1.1", "rejected")], attention: BLOCKERS },
      line("attention", "Rejected · iOS 1.1", "bad"),
    ],
    [
      "3. a halted Play rollout with three blockers is the halted line",
      { releases: [ios("1.0", "live"), play("2.0", "halted", { fraction: 0.1 })], attention: BLOCKERS },
      line("attention", "Halted · Play 2.0", "bad"),
    ],
    [
      "4. blockers before a health item",
      { releases: [ios("1.0", "live")], attention: [CRASH, ...BLOCKERS] },
      line("attention", "4 blockers", "bad"),
    ],
    ["4. one blocker", { attention: [item("bad")] }, line("attention", "1 blocker", "bad")],
    [
      "5. a health warning before a rollout",
      { releases: [play("2.0", "rollout", { fraction: 0.2 })], attention: [item("warn"), ANR] },
      line("attention", "ANR rate near or over the Google Play threshold", "warn"),
    ],
    [
      "6. a staged rollout before a review",
      { releases: [ios("1.2", "review"), play("2.0", "rollout", { fraction: 0.204 })] },
      line("progress", "Rollout 20 % · Play 2.0", "info"),
    ],
    [
      "7. a review before an approval",
      { releases: [ios("1.2", "approved"), play("1.3", "sent")] },
      line("progress", "In review · Play 1.3", "info"),
    ],
    ["8. an approval", { releases: [ios("1.2", "approved"), ios("1.1", "live")] }, line("progress", "Approved · iOS 1.2", "info")],
    [
      "9. a draft while nothing is on sale",
      { releases: [ios("0.9", "testing"), play("1.0", "draft")] },
      line("progress", "Draft · iOS 0.9", "neutral"),
    ],
    [
      "9. a draft without a version",
      { releases: [play(null, "draft")] },
      line("progress", "Draft · Play", "neutral"),
    ],
    [
      "10. a draft beside a live release is live",
      { releases: [ios("1.1", "draft"), ios("1.0", "live")] },
      line("live", "Live · 1.0", "ok"),
    ],
    [
      "10. a full rollout is live, one version however spelled",
      { releases: [ios("1.2", "live"), play("1.2.0", "rollout", { fraction: 1 }), play("1.1", "released")] },
      line("live", "Live · 1.2.0 / 1.1", "ok"),
    ],
    [
      "10. live with warnings",
      { releases: [ios("1.0", "live")], attention: [item("warn"), item("warn")] },
      line("live", "Live · 1.0 · 2 warnings", "warn"),
    ],
    [
      "10. a rollout of unknown share counts as live",
      { releases: [play("3.0", "rollout")], attention: [item("warn")] },
      line("live", "Live · 3.0 · 1 warning", "warn"),
    ],
    ["11. read, nothing on sale, warnings", { attention: [item("warn")] }, line("draft", "1 warning", "warn")],
    ["11. read, nothing at all", { releases: [ios("1.0", "other")] }, line("draft", "No store version yet", "neutral")],
    ["12. a store-only app not read yet", { read: false, storeOnly: true }, line("unread", "Store only · not read yet", "neutral")],
    ["12. a folder app not read yet", { read: false }, line("unread", "Not read yet", "neutral")],
  ])("%s", (_, input, expected) => {
    expect(app_status_line({ ...base, ...input })).toEqual(expected);
  });

  it("uses the releases it is given even before a live read", () => {
    const releases: ReleaseEntry[] = [ios("1.0", "live")];
    expect(app_status_line({ ...base, read: false, releases })).toEqual(line("live", "Live · 1.0", "ok"));
  });

  it("writes the line in the page language", () => {
    set_page_language("tr");
    expect(app_status_line({ ...base, releases: [ios("1.0", "live")], attention: [item("warn")] }).text).toBe(
      "Yayında · 1.0 · 1 uyarı",
    );
  });

  it("writes a rollout's share in the Turkish percent form, as every Turkish figure is", () => {
    set_page_language("tr");
    const line = app_status_line({ ...base, releases: [play("2.0", "rollout", { fraction: 0.2 })] }).text;
    expect(line).toContain(format_share(0.2));
    expect(line).toContain("%20");
    expect(line).not.toContain("20 %");
  });
});
