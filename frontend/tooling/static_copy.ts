// Turns a page's drawn DOM into a static page that draws the same and runs nothing: its scripts and
// script preloads go, its linked style sheets come inline, and the files it or its rules name
// (images, fonts) come as data: URLs, so the copy is one file that needs no server.
import { Window } from "happy-dom";

export interface PageFiles {
  /** The text of a style sheet the page links. */
  text(url: URL): string;
  /** Any other file the page or its style rules name. */
  data_url(url: URL): string;
}

const SCRIPTS = 'script, link[rel~="modulepreload" i], link[as="script" i]';
// `url(#id)` names something in the page itself (an SVG gradient), a data: URL is inline already.
const CSS_URL = /url\(\s*(["']?)([^"')]*)\1\s*\)/g;

function is_inline(reference: string): boolean {
  return reference.startsWith("#") || reference.startsWith("data:");
}

/** The rules with every file they name, relative to `base`, as a data: URL. */
export function inline_css_urls(css: string, base: URL, files: PageFiles): string {
  return css.replace(CSS_URL, (whole, _quote: string, reference: string) =>
    reference === "" || is_inline(reference) ? whole : `url("${files.data_url(new URL(reference, base))}")`,
  );
}

/** `html`, the serialised DOM of the page at `page_url`, as one static file. */
export function static_copy(html: string, page_url: string, files: PageFiles): string {
  const window = new Window({ url: page_url });
  const document = new window.DOMParser().parseFromString(html, "text/html");
  const base = new URL(page_url);
  for (const element of document.querySelectorAll(SCRIPTS)) element.remove();
  for (const style of document.querySelectorAll("style")) {
    style.textContent = inline_css_urls(style.textContent ?? "", base, files);
  }
  for (const link of document.querySelectorAll('link[rel~="stylesheet" i][href]')) {
    const url = new URL(link.getAttribute("href") ?? "", base);
    const style = document.createElement("style");
    style.textContent = inline_css_urls(files.text(url), url, files);
    link.replaceWith(style);
  }
  for (const element of document.querySelectorAll("*")) {
    for (const name of element.getAttributeNames()) {
      const value = element.getAttribute(name) ?? "";
      if (name.toLowerCase().startsWith("on")) element.removeAttribute(name);
      else if (name === "src" && !is_inline(value)) element.setAttribute(name, files.data_url(new URL(value, base)));
      else if (name === "style") element.setAttribute(name, inline_css_urls(value, base, files));
    }
  }
  const copy = `<!doctype html>\n${document.documentElement.outerHTML}\n`;
  window.close();
  return copy;
}
