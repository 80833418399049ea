import { describe, expect, it } from "vitest";
import { chunks_loading, with_first_screen_preloads, type ChunkGraph } from "../../tooling/first_screen_preload_plugin";

// A main bundle that holds the shell, a first screen in a chunk of its own that shares the kit with
// the shell, and Turkish texts that import the dictionary helpers from the design chunk.
const CHUNKS: ChunkGraph = [
  { fileName: "assets/main-1.js", moduleIds: ["/src/main.tsx"], imports: ["assets/design-1.js", "assets/kit-1.js"] },
  { fileName: "assets/design-1.js", moduleIds: ["/src/texts/namespace_texts.ts", "/preact.js"], imports: [] },
  { fileName: "assets/kit-1.js", moduleIds: ["/src/ui/Kit.tsx"], imports: ["assets/design-1.js"] },
  { fileName: "assets/screen-1.js", moduleIds: ["/src/screens/First.tsx", "/src/screens/first_model.ts"], imports: ["assets/kit-1.js", "assets/chart-1.js"] },
  { fileName: "assets/chart-1.js", moduleIds: ["/node_modules/chart.js"], imports: ["assets/design-1.js"] },
  { fileName: "assets/turkish-1.js", moduleIds: ["/src/texts/turkish.ts", "/src/texts/tr/a11y.ts"], imports: ["assets/design-1.js"] },
];

const PAGE = `<!doctype html>
<html lang="en">
  <head>
    <title>ferroquill</title>
    <script src="/boot.js"></script>
    <script type="module" crossorigin src="/assets/main-1.js"></script>
    <link rel="modulepreload" crossorigin href="/assets/design-1.js">
    <link rel="modulepreload" crossorigin href="/assets/kit-1.js">
  </head>
  <body></body>
</html>`;

const preloads = (html: string) => Array.from(html.matchAll(/rel="modulepreload" crossorigin href="\/([^"]+)"/g), (match) => match[1]);

describe("the chunks a module loads", () => {
  it.each([
    ["a module of the entry", ["/src/main.tsx"], ["assets/main-1.js", "assets/design-1.js", "assets/kit-1.js"]],
    ["a module that is not its chunk's first", ["/src/screens/first_model.ts"], ["assets/screen-1.js", "assets/kit-1.js", "assets/design-1.js", "assets/chart-1.js"]],
    ["two modules that share a chunk, each chunk once", ["/src/texts/turkish.ts", "/preact.js"], ["assets/turkish-1.js", "assets/design-1.js"]],
  ])("follows the static imports of %s", (_case, modules, expected) => {
    expect(chunks_loading(CHUNKS, modules)).toEqual(expected);
  });

  it("stops the build when no chunk holds a named module", () => {
    expect(() => chunks_loading(CHUNKS, ["/src/screens/Moved.tsx"])).toThrow("no chunk holds /src/screens/Moved.tsx");
  });
});

describe("the main page with its first screen's preloads", () => {
  const page = with_first_screen_preloads(PAGE, CHUNKS, {
    screen: ["/src/screens/First.tsx"],
    languages: { tr: "/src/texts/turkish.ts" },
  });
  const TEMPLATE = /<template data-preload-language="tr">([\s\S]*?)<\/template>/;
  const template = TEMPLATE.exec(page)?.[1] ?? "";
  const outside = page.replace(TEMPLATE, "");

  it("preloads the first screen's chunks that the page does not already name, each once", () => {
    expect(preloads(outside)).toEqual(["assets/design-1.js", "assets/kit-1.js", "assets/screen-1.js", "assets/chart-1.js"]);
  });

  it("keeps a language's chunks in an inert template ahead of the boot script, without what the page loads anyway", () => {
    expect(preloads(template)).toEqual(["assets/turkish-1.js"]);
    expect(page.indexOf("<template")).toBeLessThan(page.indexOf('<script src="/boot.js">'));
  });

  it("leaves a page that already names everything as it was", () => {
    const complete = with_first_screen_preloads(PAGE, CHUNKS, { screen: ["/src/ui/Kit.tsx"], languages: {} });
    expect(complete).toBe(PAGE);
  });
});
