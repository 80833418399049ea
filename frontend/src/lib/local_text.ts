// Texts that belong to a data table rather than to a screen (console page names, console forms)
// travel with their rows, in both page languages.
import { page_language } from "../texts/page_text";

export interface LocalText {
  readonly en: string;
  readonly tr: string;
}

export function local_text(text: LocalText): string {
  return text[page_language()];
}
