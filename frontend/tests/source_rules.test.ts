// Rules of the page sources as a whole: how their files may import each other and how long a
// function may grow. A failure names the files, so the fix can start there.
import { describe, expect, it } from "vitest";
import { import_circles, import_graph } from "./support/source_graph";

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
