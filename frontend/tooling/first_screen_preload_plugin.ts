// The main page's first screen and its Turkish texts may sit in chunks that only the running bundle
// asks for (the dictionary by `import()`), which would fetch them one round trip after the bundle
// and after the first paint. This plugin names them in the page ahead of time: the first screen's
// chunks as module preloads, each language's chunks as module preloads inside an inert template that
// the boot script puts into the head when the page speaks that language, so a page in English never
// fetches the Turkish texts.
import type { Plugin, Rollup } from "vite";
import { PRELOAD_LANGUAGE_ATTRIBUTE } from "../src/boot/language_preloads.ts";
import type { Language } from "../src/texts/namespace_texts.ts";

export interface FirstScreenPreloads {
  /** The page, as the build names it ("/index.html"). */
  page: string;
  /** Modules the first screen draws with (absolute paths, as the bundle names modules). */
  screen: readonly string[];
  /** Per language, the module of its texts. */
  languages: Partial<Record<Language, string>>;
}

/** Only what the preloads read of the bundle's chunks, so a test can describe a bundle in a few lines. */
export type ChunkGraph = readonly Pick<Rollup.OutputChunk, "fileName" | "moduleIds" | "imports">[];

/** The chunks that hold `modules` and every chunk they import statically, each once, in visiting order. */
export function chunks_loading(chunks: ChunkGraph, modules: readonly string[]): string[] {
  const by_file = new Map(chunks.map((chunk) => [chunk.fileName, chunk]));
  const found = new Set<string>();
  const visit = (file: string) => {
    if (found.has(file)) return;
    found.add(file);
    for (const imported of by_file.get(file)?.imports ?? []) visit(imported);
  };
  for (const module of modules) {
    const holder = chunks.find((chunk) => chunk.moduleIds.includes(module));
    // A renamed or moved module would otherwise leave the page quietly without its preload.
    if (!holder) throw new Error(`no chunk holds ${module}`);
    visit(holder.fileName);
  }
  return [...found];
}

/** The asset paths a page's markup already loads or preloads ("/assets/x.js"). */
function named_files(html: string): Set<string> {
  return new Set(Array.from(html.matchAll(/\b(?:src|href)="\/([^"]+)"/g), (match) => match[1] ?? ""));
}

function module_links(files: readonly string[]): string {
  return files.map((file) => `<link rel="modulepreload" crossorigin href="/${file}">`).join("\n    ");
}

/** The page with the preloads of its first screen and of each language's texts that it lacks. */
export function with_first_screen_preloads(html: string, chunks: ChunkGraph, options: Omit<FirstScreenPreloads, "page">): string {
  const named = named_files(html);
  const screen = chunks_loading(chunks, options.screen).filter((file) => !named.has(file));
  for (const file of screen) named.add(file);
  const templates = Object.entries(options.languages).map(([language, module]) => {
    const files = chunks_loading(chunks, [module]).filter((file) => !named.has(file));
    return `<template ${PRELOAD_LANGUAGE_ATTRIBUTE}="${language}">${module_links(files)}</template>`;
  });
  // The templates go ahead of every script: the boot script looks for them as it runs.
  const first_script = html.indexOf("<script");
  const head_end = html.indexOf("</head>");
  if (first_script < 0 || head_end < 0) throw new Error("the page has no script or no head to put its preloads in");
  const before_scripts = templates.map((template) => `${template}\n    `).join("");
  const screen_links = screen.length > 0 ? `  ${module_links(screen)}\n  ` : "";
  return `${html.slice(0, first_script)}${before_scripts}${html.slice(first_script, head_end)}${screen_links}${html.slice(head_end)}`;
}

export function first_screen_preloads({ page, ...options }: FirstScreenPreloads): Plugin {
  return {
    name: "ferroquill:first-screen-preloads",
    apply: "build",
    transformIndexHtml: {
      order: "post",
      handler(html, context) {
        if (context.path !== page || !context.bundle) return html;
        const chunks = Object.values(context.bundle).filter((item): item is Rollup.OutputChunk => item.type === "chunk");
        return with_first_screen_preloads(html, chunks, options);
      },
    },
  };
}
