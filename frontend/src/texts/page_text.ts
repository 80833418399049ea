// Every visible text of the pages is looked up here, in the page's current language.
import { DICTIONARIES, type Language } from "./dictionaries";

export type { Language } from "./dictionaries";
export { resolve_language } from "./language_choice";
export type TextValues = Readonly<Record<string, number | string>>;

let current: Language = "en";

export function set_page_language(code: Language): void {
  current = code;
}

/** The language the texts are drawn in, for the page's lookups and for the root's `lang`. */
export function show_page_language(code: Language, root: Pick<Element, "setAttribute">): void {
  set_page_language(code);
  root.setAttribute("lang", code);
}

export function page_language(): Language {
  return current;
}

/** The locale tag every number and time formatter of the page uses. */
export function page_locale(): "en-US" | "tr-TR" {
  return current === "tr" ? "tr-TR" : "en-US";
}

const PLACEHOLDER = /\{(\w+)\}/g;

/** Fills the placeholders named in `values`; unknown ones stay as they are, braces included. */
export function fill_placeholders(text: string, values?: TextValues): string {
  if (!values) return text;
  return text.replace(PLACEHOLDER, (whole, name: string) => {
    const value = Object.prototype.hasOwnProperty.call(values, name) ? values[name] : undefined;
    return value === undefined ? whole : String(value);
  });
}

export function page_text(key: string, values?: TextValues): string {
  return text_in(current, key, values);
}

/** A text in a given language whatever the page shows, for what must read the same in any page (logs). */
export function text_in(language: Language, key: string, values?: TextValues): string {
  const dictionary = DICTIONARIES[language];
  // Only the number 1 picks the singular: a count that arrived as the text "1" is not a count.
  const singular = values?.["count"] === 1 ? `${key}_one` : null;
  const chosen = singular !== null && singular in dictionary ? singular : key;
  const text = dictionary[chosen] ?? DICTIONARIES.en[chosen] ?? chosen;
  return fill_placeholders(text, values);
}

/**
 * The text of a key named after a value from outside (a store's state, a metric), or `fallback` when
 * no text is written for that value yet: a new store value still shows, as the store names it.
 */
export function page_text_or(key: string, fallback: string): string {
  return key in DICTIONARIES.en ? page_text(key) : fallback;
}
