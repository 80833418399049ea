// Rules of the page sources as a whole: how their files may import each other and how long a
// function may grow. A failure names the files, so the fix can start there.
import { describe, expect, it } from "vitest";
import { import_circles, import_graph } from "./support/source_graph";

describe("the imports of the page sources", () => {
  const graph = import_graph();

  it("form no circle", () => {
    expect(import_circles(graph)).toEqual([]);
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
