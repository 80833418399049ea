import { describe, expect, it } from "vitest";
import { static_copy, type PageFiles } from "../../tooling/static_copy";

const PAGE = "http://127.0.0.1:4173/index.html";

// Files as the built pages have them, and a record of what the copy asked for.
function page_files(): PageFiles & { asked: string[] } {
  const sheets: Record<string, string> = {
    "/assets/css/style.css": ':root { --mark: url(../img/mark.svg) } .hero { background: url("hero.png") } .fade { fill: url(#fade) }',
  };
  const asked: string[] = [];
  return {
    asked,
    text: (url) => {
      asked.push(url.pathname);
      const text = sheets[url.pathname];
      if (text === undefined) throw new Error(`no sheet ${url.pathname}`);
      return text;
    },
    data_url: (url) => {
      asked.push(url.pathname);
      return `data:test,${url.pathname}`;
    },
  };
}

function copy_of(html: string): { copy: string; asked: string[] } {
  const files = page_files();
  return { copy: static_copy(html, PAGE, files), asked: files.asked };
}

describe("the static copy of a drawn page", () => {
  it.each([
    ["a module script", '<script type="module" src="/assets/main.js"></script>'],
    ["a classic script", '<script src="/boot.js"></script>'],
    ["an inline script", "<script>document.title = 'ran'</script>"],
    ["a module preload", '<link rel="modulepreload" crossorigin href="/assets/shared.js">'],
    ["a script preload", '<link rel="preload" as="script" href="/assets/late.js">'],
  ])("leaves out %s and keeps the drawn content", (_, element) => {
    const { copy, asked } = copy_of(`<!doctype html><html><head>${element}</head><body><p>drawn</p></body></html>`);
    expect(copy).not.toMatch(/<script|modulepreload|preload/);
    expect(copy).toContain("<p>drawn</p>");
    expect(asked).toEqual([]);
  });

  it("drops event handler attributes and keeps the others", () => {
    const { copy } = copy_of('<body><button class="b" onclick="go()" ONFOCUS="x()" aria-label="Go">Go</button></body>');
    expect(copy).toContain('<button class="b" aria-label="Go">Go</button>');
  });

  it("puts a linked style sheet inline, with the files it names from its own folder", () => {
    const { copy, asked } = copy_of('<html lang="en" class="dark"><head><link rel="stylesheet" crossorigin href="/assets/css/style.css"></head><body></body></html>');
    expect(copy).not.toContain("<link");
    expect(copy).toContain('<html lang="en" class="dark">');
    expect(copy).toContain(
      '<style>:root { --mark: url("data:test,/assets/img/mark.svg") } .hero { background: url("data:test,/assets/css/hero.png") } .fade { fill: url(#fade) }</style>',
    );
    expect(asked).toEqual(["/assets/css/style.css", "/assets/img/mark.svg", "/assets/css/hero.png"]);
  });

  it.each([
    ["an image file becomes a data: URL", '<img class="logo" src="/assets/logo.png" alt="">', '<img class="logo" src="data:test,/assets/logo.png" alt="">', ["/assets/logo.png"]],
    ["an image already inline stays as it is", '<img src="data:image/png;base64,AAAA" alt="">', '<img src="data:image/png;base64,AAAA" alt="">', []],
    ["a style attribute's file becomes a data: URL", '<div style="background-image: url(\'bg.png\')"></div>', '<div style="background-image: url(&quot;data:test,/bg.png&quot;)"></div>', ["/bg.png"]],
    ["an SVG gradient's reference stays as it is", '<svg><path fill="url(#fade)" style="fill: url(#fade)"></path></svg>', '<path fill="url(#fade)" style="fill: url(#fade)"></path>', []],
    ["a style element's file becomes a data: URL", "<style>.a { background: url(/a.png) }</style>", '<style>.a { background: url("data:test,/a.png") }</style>', ["/a.png"]],
  ])("%s", (_, html, expected, files) => {
    const { copy, asked } = copy_of(`<body>${html}</body>`);
    expect(copy).toContain(expected);
    expect(asked).toEqual(files);
  });

  it("starts with the doctype, so the copy lays out in standards mode as the page did", () => {
    expect(copy_of("<!doctype html><html><body></body></html>").copy.startsWith("<!doctype html>\n<html>")).toBe(true);
  });
});
