import { describe, expect, it } from "vitest";
import { edit_key, UnsavedEdits, type EditOp } from "../../../src/data/unsaved_edits";
import {
  choice_config_op,
  config_value,
  counter_state,
  field_element_id,
  json_config_op,
  list_config_op,
  number_config_op,
  saved_line_value,
  shown_value,
  text_config_op,
  with_current,
} from "../../../src/app/editors/field_rules";
import { edit_args } from "../../../src/app/editors/editable_project";
import { fake_clock } from "../../support/fake_clock";

describe("a field's element id", () => {
  it.each([
    [{ kind: "config", path: "apple.info.categories.primary" }, "ed-config-apple-info-categories-primary"],
    [{ kind: "listing", store: "play", lang: "en-US", field: "title", value: "" }, "ed-listing-play-en-US-title"],
    [{ kind: "shotsCopy", lang: "tr", scene: "s 1", field: "title", line: 0, value: "" }, "ed-shotsCopy-tr-s-1-title-0"],
    [{ kind: "contact", field: "email", value: "" }, "ed-contact-email"],
    [{ kind: "config", path: "console.appContent[id=ads]" }, "ed-config-console-appContent-id-ads-"],
  ] as [EditOp, string][])("%j gets %s", (op, id) => {
    expect(field_element_id(edit_key(op))).toBe(id);
  });
});

describe("the character counter", () => {
  const limit = 100;
  it.each([
    ["a".repeat(95), 95, null],
    ["a".repeat(96), 96, "warn"],
    ["a".repeat(100), 100, "warn"],
    ["a".repeat(101), 101, "bad"],
    // An emoji outside the basic plane is two UTF-16 units but one character for the stores.
    ["😀".repeat(96), 96, "warn"],
    ["😀".repeat(95), 95, null],
    // A letter with a combining accent is two code points.
    ["e\u0301".repeat(48), 96, "warn"],
  ])("%#: %s counts %i", (text, n, tone) => {
    expect(counter_state(text, limit)).toEqual({ n, tone });
  });
});

describe("the \"Saved:\" value", () => {
  it.each([
    [undefined, null],
    ["", null],
    ["short", "“short”"],
    ["x".repeat(90), `“${"x".repeat(90)}”`],
    ["x".repeat(91), `“${"x".repeat(87)}…”`],
    // Cut by code points: an emoji is never split in half.
    ["😀".repeat(91), `“${"😀".repeat(87)}…”`],
    [42, "“42”"],
  ])("%j shows %j", (saved, shown) => {
    expect(saved_line_value(saved)).toBe(shown);
  });
});

describe("typed text as a config change", () => {
  const path = "a.b";
  it.each([
    ["text", text_config_op(path, ""), { kind: "config", path, remove: true }],
    ["text", text_config_op(path, " x "), { kind: "config", path, value: " x " }],
    ["choice", choice_config_op(path, ""), { kind: "config", path, remove: true }],
    ["choice", choice_config_op(path, "true"), { kind: "config", path, value: true }],
    ["choice", choice_config_op(path, "false"), { kind: "config", path, value: false }],
    ["choice", choice_config_op(path, "GAMES"), { kind: "config", path, value: "GAMES" }],
    ["list", list_config_op(path, " us, gb ,,tr ", true), { kind: "config", path, value: ["US", "GB", "TR"] }],
    ["list", list_config_op(path, "13-15, 18+"), { kind: "config", path, value: ["13-15", "18+"] }],
    ["list", list_config_op(path, " , "), { kind: "config", path, remove: true }],
  ])("%s %#", (_kind, op, expected) => {
    expect(op).toEqual(expected);
  });

  it.each([
    ["", { op: { kind: "config", path, remove: true } }],
    ["2.5", { op: { kind: "config", path, value: 2.5 } }],
    ["12abc", { error: "not-number" }],
    ["Infinity", { error: "not-number" }],
  ])("number %j", (text, expected) => {
    expect(number_config_op(path, text)).toEqual(expected);
  });

  it("keeps invalid JSON out of the store with the parser's message", () => {
    expect(json_config_op(path, '{"a": [1, 2]}')).toEqual({ op: { kind: "config", path, value: { a: [1, 2] } } });
    expect(json_config_op(path, "  ")).toEqual({ op: { kind: "config", path, remove: true } });
    const bad = json_config_op(path, '{"a": ');
    expect(bad).toHaveProperty("error");
    expect((bad as { error: string }).error).not.toBe("");
  });
});

describe("the shown value", () => {
  it.each([
    [undefined, "saved", "saved"],
    [{ op: { kind: "config", path: "p", remove: true } as EditOp }, "saved", undefined],
    [{ op: { kind: "config", path: "p", value: "new" } as EditOp }, "saved", "new"],
    [{ op: { kind: "contact", field: "email", value: "a@b.co" } as EditOp }, "", "a@b.co"],
  ])("%#", (pending, saved, shown) => {
    expect(shown_value(pending, saved)).toEqual(shown);
  });

  it("reads dotted config paths and stops at anything that is no object", () => {
    const config = { apple: { info: { free: false, list: [1] } } };
    expect(config_value(config, "apple.info.free")).toBe(false);
    expect(config_value(config, "apple.info.list.0")).toBeUndefined();
    expect(config_value(config, "play.category")).toBeUndefined();
  });
});

describe("the save's operations", () => {
  it("go out as one JSON text in edit-key order, only the saved area's", () => {
    const edits = new UnsavedEdits(fake_clock());
    edits.set("/f", { kind: "contact", field: "email", value: "a@b.co" }, "appinfo", "");
    edits.set("/f", { kind: "listing", store: "play", lang: "en-US", field: "title", value: "T" }, "listings", "");
    edits.set("/f", { kind: "config", path: "play.category", value: "Puzzle" }, "appinfo", undefined);
    edits.set("/f", { kind: "config", path: "apple.name", value: "N" }, "appinfo", undefined);
    const args = edit_args(edits.ops("/f", "appinfo"));
    expect(JSON.parse(args.ops)).toEqual([
      { kind: "config", path: "apple.name", value: "N" },
      { kind: "config", path: "play.category", value: "Puzzle" },
      { kind: "contact", field: "email", value: "a@b.co" },
    ]);
  });
});

describe("a choice's options", () => {
  const options = [
    { value: "GAMES_ACTION", label: "Action" },
    { value: "GAMES_WORD", label: "Word" },
  ];
  it.each([
    ["GAMES_WORD", options],
    ["GAMES_ARCADE", [...options, { value: "GAMES_ARCADE", label: "GAMES_ARCADE" }]],
  ])("holding %s offer it", (value, listed) => {
    expect(with_current(options, value)).toEqual(listed);
  });
});
