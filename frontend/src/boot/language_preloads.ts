// The main page names the chunks of each language's texts as module preloads kept in an inert
// template, one per language other than English: only the page's own language is fetched, at once,
// beside the bundle, and never after the first paint; a page in English fetches none of them.
import type { Language } from "../texts/namespace_texts";

export const PRELOAD_LANGUAGE_ATTRIBUTE = "data-preload-language";

/** Puts the preloads of `language` into the page's head, if the page names any. */
export function preload_language(language: Language, page: Pick<Document, "head" | "querySelector">): void {
  const template = page.querySelector<HTMLTemplateElement>(`template[${PRELOAD_LANGUAGE_ATTRIBUTE}="${language}"]`);
  if (template) page.head.append(template.content.cloneNode(true));
}
