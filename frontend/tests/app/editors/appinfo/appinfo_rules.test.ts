import { describe, expect, it } from "vitest";
import {
  AGE_QUESTIONS,
  age_default,
  age_question_label,
  APPLE_CATEGORIES,
  apple_value_label,
  GAME_SUBCATEGORIES,
  PLAY_APP_CATEGORIES,
  PLAY_GAME_CATEGORIES,
  shows_game_subcategories,
} from "../../../../src/app/editors/appinfo/appinfo_options";
import { git_line, plan_can_save, push_preview_lines, type EditPlan } from "../../../../src/app/editors/editable_project";

describe("App Store values as they read", () => {
  it.each([
    ["FOOD_AND_DRINK", "Food and drink"],
    ["GAMES_ROLE_PLAYING", "Role playing"],
    ["GAMES", "Games"],
    ["INFREQUENT_OR_MILD", "Infrequent or mild"],
    ["FIVE_AND_UNDER", "Five and under"],
  ])("%s reads %s", (value, label) => {
    expect(apple_value_label(value)).toBe(label);
  });

  it.each([
    ["alcoholTobaccoOrDrugUseOrReferences", "Alcohol tobacco or drug use or references"],
    ["lootBox", "Loot box"],
    ["kidsAgeBand", "Kids age band"],
  ])("the question %s reads %s", (key, label) => {
    expect(age_question_label(key)).toBe(label);
  });
});

describe("the offered values", () => {
  it("has every store's list complete and without doubles", () => {
    for (const [list, size] of [
      [APPLE_CATEGORIES, 26],
      [GAME_SUBCATEGORIES, 16],
      [PLAY_GAME_CATEGORIES, 17],
      [PLAY_APP_CATEGORIES, 32],
      [AGE_QUESTIONS.map((question) => question.key), 25],
    ] as const) {
      expect(new Set(list).size).toBe(size);
    }
  });

  it("gives every question the App Store's default answer, and none to the kids age band", () => {
    const defaults = Object.fromEntries(AGE_QUESTIONS.map((question) => [question.key, age_default(question)]));
    expect(defaults).toMatchObject({ advertising: "no", contests: "NONE", lootBox: "no", kidsAgeBand: null });
    expect(AGE_QUESTIONS.at(-1)?.key).toBe("kidsAgeBand");
  });

  it.each([
    ["GAMES", true],
    ["ENTERTAINMENT", false],
    [undefined, false],
  ])("a saved primary category %j shows the game subcategories: %s", (primary, shown) => {
    expect(shows_game_subcategories(primary)).toBe(shown);
  });
});

describe("the save panel's git line", () => {
  const files = ["ferroquill.config.json", ".ferroquill/contact.json"];
  it.each([
    [{ repo: false, uncommitted: ["ferroquill.config.json"] }, { kind: "no-git" }],
    [{ repo: true, uncommitted: ["store/listing.md"] }, { kind: "clean" }],
    [
      { repo: true, uncommitted: [".ferroquill/contact.json", "ferroquill.config.json", "x"] },
      { kind: "dirty", files: ["ferroquill.config.json", ".ferroquill/contact.json"] },
    ],
  ])("%#", (git, line) => {
    expect(git_line(git, files)).toEqual(line);
  });
});

describe("a plan and a push preview", () => {
  const plan = (errors: number, files: number): EditPlan => ({
    changes: [],
    issues: [],
    errors,
    files: Array.from({ length: files }, (_, n) => ({ rel: `f${n}`, created: false, masked: false, diff: [] })),
  });

  it.each([
    [0, 1, true],
    [1, 1, false],
    [0, 0, false],
  ])("%i errors in %i files can be saved: %s", (errors, files, saved) => {
    expect(plan_can_save(plan(errors, files))).toBe(saved);
  });

  it("strips stamps and tags, drops blank lines and appends the data's diff", () => {
    const output = "12:00:01 [apple] reading the app info\n\n   \n12:00:02 [apple] category GAMES\nplain line";
    expect(push_preview_lines({ ok: true, output, data: { diff: ["primary: ENTERTAINMENT -> GAMES"] } })).toEqual([
      "reading the app info",
      "category GAMES",
      "plain line",
      "primary: ENTERTAINMENT -> GAMES",
    ]);
    expect(push_preview_lines({ ok: true, output: "", data: null })).toEqual([]);
  });
});
