// The folder's editable data as the editors get it: a block per language and per listing entry, so
// a language the answer repeats is drawn once and a list of thousands stays a screenful of blocks.
import { describe, expect, it } from "vitest";
import { EDITABLE_LANGUAGES, EDITABLE_SCENES, read_editable } from "../../../src/app/editors/editable_project";

const entry = (lang: string, title: string) => ({ language: lang, lang, values: { title }, exists: true });

const base = {
  config: { play: { packageName: "dev.example" } },
  contact: null,
  limits: {},
  files: {},
  git: { repo: false, uncommitted: [] },
  appName: "Star Run",
};

describe("the editable read", () => {
  it("keeps the first of each language and listing entry, and what it does not read as it came", () => {
    const read = read_editable({
      ...base,
      languages: Array.from({ length: 5_000 }, (_, n) => ({ id: n % 2 === 0 ? "en" : "tr", play: [n % 2 === 0 ? "en-US" : "tr-TR"] })),
      play: Array.from({ length: 5_000 }, (_, n) => entry(n % 2 === 0 ? "en-US" : "tr-TR", `t${n}`)),
    });
    expect(read?.languages).toEqual([{ id: "en", play: ["en-US"] }, { id: "tr", play: ["tr-TR"] }]);
    expect(read?.play).toEqual([entry("en-US", "t0"), entry("tr-TR", "t1")]);
    expect(read?.config).toEqual(base.config);
    expect(read?.appName).toBe("Star Run");
  });

  it.each<[string, unknown, unknown]>([
    ["leaves out entries without a code or values", [{ lang: "en-US" }, { values: {} }, 5, entry("de-DE", "x")], [entry("de-DE", "x")]],
    ["draws at most its limit of distinct entries", Array.from({ length: 5_000 }, (_, n) => entry(`l${n}`, "x")), EDITABLE_LANGUAGES],
  ])("a store side %s", (_case, apple, expected) => {
    const read = read_editable({ ...base, languages: [], apple });
    if (typeof expected === "number") expect(read?.apple).toHaveLength(expected);
    else expect(read?.apple).toEqual(expected);
  });

  it("keeps the first of each screenshot scene and at most its limits of scenes and caption languages", () => {
    const shots = { frames: "store/frames", scenes: Array.from({ length: 5_000 }, (_, n) => ({ id: n % 2 === 0 ? "title" : "boss", n })) };
    const repeated = read_editable({ ...base, config: { ...base.config, shots }, languages: [] });
    expect(repeated?.config).toEqual({ ...base.config, shots: { frames: "store/frames", scenes: [{ id: "title", n: 0 }, { id: "boss", n: 1 }] } });

    const many = read_editable({
      ...base,
      config: { shots: { scenes: [7, { n: 1 }, ...Array.from({ length: 5_000 }, (_, n) => ({ id: `s${n}` }))] } },
      languages: [],
      shotsCopy: Object.fromEntries(Array.from({ length: 5_000 }, (_, n) => [`l${n}`, { title: { sub: "x" } }])),
    });
    const scenes = (many?.config["shots"] as { scenes: { id: string }[] }).scenes;
    expect(scenes).toHaveLength(EDITABLE_SCENES);
    expect(scenes[0]).toEqual({ id: "s0" });
    expect(Object.keys(many?.shotsCopy ?? {})).toHaveLength(EDITABLE_LANGUAGES);
    expect(many?.shotsCopy?.["l0"]).toEqual({ title: { sub: "x" } });
  });

  it("leaves a store side the answer does not name absent, and reads no object as nothing", () => {
    const read = read_editable({ ...base, languages: "en" });
    expect(read?.languages).toEqual([]);
    expect(read !== null && "apple" in read).toBe(false);
    expect(read_editable([base])).toBeNull();
  });
});
