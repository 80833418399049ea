import { describe, expect, it } from "vitest";
import type { Renders } from "../../../../src/app/tabs/art/art_data";
import { render_image_key } from "../../../../src/app/tabs/art/image_queue";
import { render_args, renders_shown } from "../../../../src/app/tabs/art/renders_model";
import { render_file, row_issue_count, tile_image } from "../../../../src/app/tabs/art/render_view";

const tile = (name: string, issues: { level: string; msg: string }[] = []) => ({ name, src: `x/${name}`, kind: "image", w: 9, h: 16, issues });

const renders: Renders = {
  generated: "2026-12-14T08:00:00Z",
  variants: [
    { id: "", langs: [{ lang: "en", rows: [{ label: "Phone", size: "phone", store: "play", tiles: [tile("01.png"), tile("02.png", [{ level: "warn", msg: "safe area" }])] }] }, { lang: "tr", rows: [] }] },
    { id: "b", langs: [{ lang: "de", rows: [{ label: "Phone", size: "phone", store: "play", issues: [{ level: "error", msg: "alpha" }], tiles: [tile("01.png")] }] }] },
  ],
};

describe("the renders' choices", () => {
  it("starts on the base variant and its first language, with every language counted", () => {
    const shown = renders_shown(renders, { variant: null, lang: null, onlyIssues: false });
    expect([shown.variant, shown.lang, shown.languages, shown.empty]).toEqual(["", "en", 3, false]);
    expect(shown.tiles.map((entry) => entry.name)).toEqual(["01.png", "02.png"]);
  });

  it("falls back to the variant's first language when the chosen one is gone", () => {
    const shown = renders_shown(renders, { variant: "b", lang: "en", onlyIssues: false });
    expect([shown.variant, shown.lang]).toEqual(["b", "de"]);
  });

  it("keeps only the files with issues, all of a row that has issues itself", () => {
    expect(renders_shown(renders, { variant: "", lang: "en", onlyIssues: true }).tiles.map((entry) => entry.name)).toEqual(["02.png"]);
    expect(renders_shown(renders, { variant: "b", lang: "de", onlyIssues: true }).tiles).toHaveLength(1);
    expect(renders_shown(renders, { variant: "", lang: "tr", onlyIssues: true }).rows).toEqual([]);
  });

  it("has no files at all without tiles in any variant", () => {
    expect(renders_shown({ variants: [{ id: "", langs: [{ lang: "en", rows: [] }] }] }, { variant: null, lang: null, onlyIssues: false }).empty).toBe(true);
    expect(renders_shown({}, { variant: null, lang: null, onlyIssues: false })).toMatchObject({ empty: true, lang: null, rows: [] });
  });
});

describe("what a render sends and shows", () => {
  it.each([
    ["en", "", { lang: "en" }],
    ["en", "b", { lang: "en", variant: "b" }],
    [null, "", {}],
  ])("renders %s of variant %j with %j", (lang, variant, args) => {
    expect(render_args(lang, variant)).toEqual(args);
  });

  it("reads a rendered image again after a new scan", () => {
    expect(render_image_key("f", "en/01.png", "t1")).not.toBe(render_image_key("f", "en/01.png", "t2"));
  });

  it("shows a video by its poster, and nothing for a video without one", () => {
    expect(tile_image({ name: "p.mp4", src: "p.mp4", kind: "video", poster: "p.jpg" })).toBe("p.jpg");
    expect(tile_image({ name: "p.mp4", src: "p.mp4", kind: "video" })).toBeNull();
    expect(tile_image({ name: "a.png", src: "en/a.png", kind: "image" })).toBe("en/a.png");
  });

  it("counts a row's issues as bad when one is an error", () => {
    expect(row_issue_count({ label: "", size: "", store: "", issues: [{ level: "warn", msg: "" }, { level: "error", msg: "" }] })).toEqual({ count: 2, tone: "bad" });
    expect(row_issue_count({ label: "", size: "", store: "", issues: [{ level: "warn", msg: "" }] })).toEqual({ count: 1, tone: "warn" });
    expect(row_issue_count({ label: "", size: "", store: "" })).toBeNull();
  });

  it("places a render under the renders folder", () => {
    expect(render_file("store/renders/", "en/a.png")).toBe("store/renders/en/a.png");
  });
});
