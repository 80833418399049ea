import { describe, expect, it } from "vitest";
import { UnsavedEdits } from "../../../../src/data/unsaved_edits";
import {
  CAPTION_FIELDS,
  caption_op,
  frame_file,
  frame_path,
  move_scene,
  order_op,
  saved_caption,
  saved_scenes,
  shown_scenes,
} from "../../../../src/app/editors/art/shot_scenes";
import { code_point_count, counter_state, shown_value } from "../../../../src/app/editors/field_rules";

const config = {
  shots: {
    frames: "art/frames/",
    scenes: [{ id: "title", frames: [{ src: "title.png" }] }, { id: "levels", frames: [{ src: "levels.png" }] }, { id: "boss" }],
  },
};

const ids = (scenes: { id: string }[]) => scenes.map((scene) => scene.id);

describe("the screenshot order", () => {
  it.each<[number, -1 | 1, string[]]>([
    [0, 1, ["levels", "title", "boss"]],
    [2, -1, ["title", "boss", "levels"]],
    [0, -1, ["title", "levels", "boss"]],
    [2, 1, ["title", "levels", "boss"]],
  ])("moving scene %s by %s gives %j", (index, step, order) => {
    expect(ids(move_scene(saved_scenes(config), index, step))).toEqual(order);
  });

  it("is one pending edit of the whole list, gone again once the scene is moved back", () => {
    const edits = new UnsavedEdits({ now: () => 0 } as never);
    const saved = saved_scenes(config);
    const down = move_scene(saved, 0, 1);
    edits.set("f", order_op(down), "art", saved);
    expect(edits.ops("f", "art")).toEqual([{ kind: "config", path: "shots.scenes", value: down }]);
    expect(ids(shown_scenes(saved, shown_value(edits.get("f", "config:shots.scenes"), saved)))).toEqual(["levels", "title", "boss"]);

    edits.set("f", order_op(move_scene(down, 1, -1)), "art", saved);
    expect(edits.count("f", "art")).toBe(0);
  });

  it("keeps only scenes with an id, and none without a scene list", () => {
    expect(ids(saved_scenes({ shots: { scenes: [{ id: "a" }, { src: "x" }, null, "b"] } }))).toEqual(["a"]);
    expect(saved_scenes({ shots: {} })).toEqual([]);
  });
});

describe("a scene's frame", () => {
  it("is edited through the scene's id, not its position", () => {
    expect(frame_path("boss")).toBe("shots.scenes[id=boss].frames[0].src");
  });

  it.each([
    [config, "tr", "title.png", "art/frames/tr/phone/title.png"],
    [{ shots: {} }, "en", "a.png", "store/shots/frames/en/phone/a.png"],
    [{ shots: { frames: "/" } }, "en", "a.png", "store/shots/frames/en/phone/a.png"],
  ])("is replaced in the chosen language's folder", (cfg, lang, src, file) => {
    expect(frame_file(cfg, lang, src)).toBe(file);
  });
});

describe("the captions", () => {
  const copy = { en: { title: { eyebrow: "NEW", title: ["Run far", "Jump high"], sub: "Forty levels" } } };

  it("reads each field, a title line by its position", () => {
    expect(CAPTION_FIELDS.map((field) => saved_caption(copy, "en", "title", field))).toEqual(["NEW", "Run far", "Jump high", "Forty levels"]);
    expect(CAPTION_FIELDS.map((field) => saved_caption(copy, "tr", "title", field))).toEqual(["", "", "", ""]);
  });

  it("edits a title line with its position and other fields without one", () => {
    expect(CAPTION_FIELDS.map((field) => caption_op("en", "boss", field, "x"))).toEqual([
      { kind: "shotsCopy", lang: "en", scene: "boss", field: "eyebrow", value: "x" },
      { kind: "shotsCopy", lang: "en", scene: "boss", field: "title", line: 0, value: "x" },
      { kind: "shotsCopy", lang: "en", scene: "boss", field: "title", line: 1, value: "x" },
      { kind: "shotsCopy", lang: "en", scene: "boss", field: "sub", value: "x" },
    ]);
  });

  it.each([
    ["eyebrow", 40],
    ["title line", 30],
    ["subline", 90],
  ])("limits the %s to %s characters", (_name, limit) => {
    expect(CAPTION_FIELDS.map((field) => field.limit)).toContain(limit);
    const at_limit = "é".repeat(limit);
    expect(counter_state(at_limit, limit).tone).toBe("warn");
    expect(counter_state(`${at_limit}🚀`, limit)).toEqual({ n: limit + 1, tone: "bad" });
    expect(code_point_count("🚀")).toBe(1);
  });
});
