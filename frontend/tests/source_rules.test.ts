// Rules of the page sources as a whole: how their files may import each other and how long a
// function may grow. A failure names the files, so the fix can start there.
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { raw_answer_reads } from "./support/answer_reads";
import { function_lengths, import_circles, import_graph } from "./support/source_graph";

// A function past this many lines is split into named steps (hooks, parts, helpers).
const LONGEST = 80;

describe("the imports of the page sources", () => {
  const graph = import_graph();

  it("form no circle", () => {
    expect(import_circles(graph)).toEqual([]);
  });

  // A view asks the data layer, which owns the calls' jobs, caching and refreshes; only the page
  // roots, which set the data layer up, may reach past it.
  it("let no view reach the host commands past the data layer", () => {
    const through_data = (file: string) => file.startsWith("data/") || file.startsWith("main/");
    const views = [...graph].filter(([file, imports]) => file.endsWith(".tsx") && !through_data(file) && imports.includes("host/host_api.ts"));
    expect(views.map(([file]) => file)).toEqual([]);
  });
});

describe("the import reader", () => {
  it("finds a circle of two files, a longer one and a file importing itself, and only those", () => {
    const graph = new Map<string, string[]>([
      ["registry.ts", ["member.ts", "leaf.ts"]],
      ["member.ts", ["registry.ts"]],
      ["a.ts", ["b.ts"]],
      ["b.ts", ["c.ts"]],
      ["c.ts", ["a.ts", "leaf.ts"]],
      ["self.ts", ["self.ts"]],
      ["leaf.ts", []],
      ["top.ts", ["registry.ts", "a.ts"]],
    ]);
    expect(import_circles(graph)).toEqual([["a.ts", "b.ts", "c.ts"], ["member.ts", "registry.ts"], ["self.ts"]]);
  });
});

describe("the length of the page sources' functions", () => {
  // Read while the tests are collected: parsing every source takes seconds on a busy machine.
  const lengths = function_lengths();

  it(`stays within ${LONGEST} lines`, () => {
    const too_long = lengths
      .filter(({ lines }) => lines > LONGEST)
      .map(({ file, name, lines }) => `${file} ${name}: ${lines} lines`);
    expect(too_long).toEqual([]);
  });

  it("counts top-level functions, components held in constants and class methods", () => {
    const root = mkdtempSync(join(tmpdir(), "fq-lengths-"));
    try {
      writeFileSync(
        join(root, "sample.tsx"),
        [
          "export function Plain() {",
          "  return 1;",
          "}",
          "export const Arrow = (value: number) => {",
          "  const twice = value * 2;",
          "  return twice;",
          "};",
          "export const Wrapped = memo(function Inner() {",
          "  return null;",
          "});",
          "const NOT_A_FUNCTION = 3;",
          "export class Store {",
          "  read(): number {",
          "    return NOT_A_FUNCTION;",
          "  }",
          "}",
        ].join("\n"),
      );
      expect(function_lengths(root).map(({ name, lines }) => [name, lines])).toEqual([
        ["Plain", 3],
        ["Arrow", 4],
        ["Wrapped", 3],
        ["Store.read", 3],
      ]);
    } finally {
      rmSync(root, { recursive: true, force: true });
    }
  });
});

// Tool answers are another program's output: a screen that reads one past its shape reader breaks
// into its crash panel on the first member of another type, and a saved answer keeps it broken.
describe("the reads of tool answers", () => {
  it("all go through a shape reader", () => {
    expect(raw_answer_reads()).toEqual([]);
  });

  it("are found when a hook is told the answer's type or a read names no shape", () => {
    const root = mkdtempSync(join(tmpdir(), "fq-reads-"));
    try {
      writeFileSync(
        join(root, "sample.tsx"),
        [
          "const told = useCachedValue<Findings>(target, \"validate\", read_findings);",
          "const bare = useRead(target, \"games.status\", { network: true });",
          "const nested = useRead(target, \"prices.diff\", { args: pick(choice ?? {}), skip });",
          "const saved = await hostApi.cached<Health>(\"health\", target, {});",
          "const shaped = useRead(target, \"scan\", { skip: wait(), shape: read_scan });",
          "const cached = useCachedValue(target, \"health\", read_health, {});",
        ].join("\n"),
      );
      expect(raw_answer_reads(root)).toEqual(["sample.tsx:1", "sample.tsx:2", "sample.tsx:3", "sample.tsx:4"]);
    } finally {
      rmSync(root, { recursive: true, force: true });
    }
  });
});
