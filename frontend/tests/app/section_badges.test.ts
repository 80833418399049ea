import { describe, expect, it } from "vitest";
import { section_blockers, section_unsaved, tab_unsaved, type UnsavedArea } from "../../src/app/section_badges";
import type { AttentionItem } from "../../src/lib/attention";

const item = (tab: AttentionItem["tab"], tone: AttentionItem["tone"]): AttentionItem => ({ app: "A", projectId: "a", tab, tone, text: "" });

const ATTENTION = [item("health", "bad"), item("checks", "bad"), item("checks", "warn"), item("health", "warn"), item("releases", "bad"), item("catalog", "warn")];

describe("section badges", () => {
  it.each<[Parameters<typeof section_blockers>[0], number]>([
    // The checks tab lies in the health section: its blockers count there.
    ["health", 2],
    ["release", 1],
    // Warnings add nothing.
    ["revenue", 0],
    ["players", 0],
  ])("counts the blockers of %s: %i", (section, count) => {
    expect(section_blockers(section, ATTENTION)).toBe(count);
  });

  const EDITS: Partial<Record<UnsavedArea, number>> = { listings: 2, art: 1, appinfo: 4, catalog: 3, replies: 2 };
  const count = (area: UnsavedArea) => EDITS[area] ?? 0;

  it("adds the unsaved edits and replies of the section's own tabs only", () => {
    expect(section_unsaved(["listings", "art", "appinfo"], count)).toBe(7);
    // A store-only app's store page has no app info tab.
    expect(section_unsaved(["listings", "art"], count)).toBe(3);
    // The typed replies are the reviews tab's.
    expect(section_unsaved(["reviews", "games"], count)).toBe(2);
    expect(tab_unsaved("games", count)).toBe(0);
    expect(tab_unsaved("catalog", count)).toBe(3);
    expect(tab_unsaved("prices", count)).toBe(0);
  });
});
