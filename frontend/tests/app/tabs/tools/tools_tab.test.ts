import { describe, expect, it } from "vitest";
import { form_args, form_fields, missing_required, type FormValues } from "../../../../src/app/tabs/tools/method_form";
import { every_grouped_method, group_methods, runs_as_read, search_methods, TOOL_GROUPS, type ToolMethod } from "../../../../src/app/tabs/tools/tool_groups";
import { DENSE_KEY, load_layout, save_layout } from "../../../../src/app/tabs/tools/tools_layout";

const method = (name: string, extra: Partial<ToolMethod> = {}): ToolMethod => ({ method: name, title: name, description: "", kind: "read", ...extra });

describe("the method groups", () => {
  const store_group = TOOL_GROUPS.find((group) => group.id === "store");
  if (!store_group) throw new Error("no store group");

  it("keeps the group's order and leaves out what the tool does not announce", () => {
    const announced = [method("prices.ppp"), method("onboard"), method("not.grouped")];
    expect(group_methods(store_group, announced).map((entry) => entry.method)).toEqual(["onboard", "prices.ppp"]);
    const all = store_group.methods.map((name) => method(name));
    expect(group_methods(store_group, all.filter((entry) => entry.method !== "onboard"))).toHaveLength(store_group.methods.length - 1);
  });

  it("never lists a method twice across the groups", () => {
    const names = TOOL_GROUPS.flatMap((group) => group.methods);
    expect(new Set(names).size).toBe(names.length);
  });

  it.each<[string, string[]]>([
    ["prices", ["prices.ppp"]],
    ["  PURCHASING ", ["prices.ppp"]],
    ["snapshot", ["aso.rank"]],
    ["nothing like it", []],
  ])("searching %j finds %j by name, title or description", (text, found) => {
    const announced = [
      method("prices.ppp", { title: "Purchasing-power prices" }),
      method("aso.rank", { description: "Saves a rank snapshot" }),
      method("prices.current", { title: "Prices" }),
    ];
    expect(search_methods(announced, text).map((entry) => entry.method)).toEqual(found);
    expect(every_grouped_method(announced)).toHaveLength(2);
  });

  it.each<[string | undefined, boolean]>([
    ["read", true],
    ["system", true],
    ["write", false],
    ["owner", false],
    [undefined, false],
  ])("a method of kind %s runs as a read: %s", (kind, read) => expect(runs_as_read(kind === undefined ? { method: "m" } : method("m", { kind }))).toBe(read));
});

describe("forms from the argument description", () => {
  const described = method("shots.record", {
    args: {
      properties: {
        device_name: { type: "string", description: "device name", pattern: "^[a-z]+$" },
        seconds: { type: "integer", minimum: 5, maximum: 30, default: 15 },
        base: { type: "number" },
        track: { type: "string", enum: ["internal", "beta"], default: "internal" },
        dry: { type: "boolean" },
      },
      required: ["device_name"],
    },
  });
  const fields = form_fields(described);

  it("gives every argument its field", () => {
    expect(fields.map(({ name, label, kind }) => [name, label, kind])).toEqual([
      ["device_name", "device name *", "text"],
      ["seconds", "seconds", "number"],
      ["base", "base", "number"],
      ["track", "track", "choice"],
      ["dry", "dry", "boolean"],
    ]);
    expect(fields[1]).toMatchObject({ integer: true, minimum: 5, maximum: 30, defaultText: "15" });
    expect(fields[0]).toMatchObject({ pattern: "^[a-z]+$", description: "device name" });
    expect(fields[3]?.options).toEqual(["internal", "beta"]);
    expect(form_fields(method("m", { args: null }))).toEqual([]);
  });

  it.each<[string, FormValues, Record<string, unknown>]>([
    ["nothing typed sends nothing", {}, {}],
    ["an unticked box is left out", { dry: false }, {}],
    ["a ticked box is sent as true", { dry: true }, { dry: true }],
    ["an integer typed as 05 is 5", { seconds: "05" }, { seconds: 5 }],
    ["a number keeps its fraction", { base: "1.99" }, { base: 1.99 }],
    ["text and choices go as typed, empty ones not at all", { device_name: " ab", track: "beta", base: "" }, { device_name: " ab", track: "beta" }],
    ["a number the field cannot hold is not sent", { base: "1e999", seconds: "abc" }, {}],
  ])("%s", (_, values, args) => expect(form_args(fields, values)).toEqual(args));

  it("names the required arguments still missing", () => {
    expect(missing_required(fields, { seconds: "7" })).toEqual(["device_name"]);
    expect(missing_required(fields, { device_name: "   " })).toEqual(["device_name"]);
    expect(missing_required(fields, { device_name: "pixel" })).toEqual([]);
  });
});

describe("the stored layout", () => {
  function memory(initial: Record<string, string> = {}) {
    const items = new Map(Object.entries(initial));
    return { getItem: (key: string) => items.get(key) ?? null, setItem: (key: string, value: string) => void items.set(key, value), items };
  }

  it.each<[Record<string, string>, string]>([
    [{}, "cards"],
    [{ [DENSE_KEY]: "0" }, "cards"],
    [{ [DENSE_KEY]: "1" }, "list"],
  ])("reads %j as %s", (stored, layout) => expect(load_layout(memory(stored))).toBe(layout));

  it("writes the choice back and survives storage that throws", () => {
    const storage = memory();
    save_layout(storage, "list");
    expect(load_layout(storage)).toBe("list");
    save_layout(storage, "cards");
    expect(storage.items.get(DENSE_KEY)).toBe("0");
    const broken = { getItem: () => { throw new Error("denied"); }, setItem: () => { throw new Error("denied"); } };
    expect(load_layout(broken)).toBe("cards");
    expect(() => save_layout(broken, "list")).not.toThrow();
  });
});
