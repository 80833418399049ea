// How the listing checks measure and read a text: lengths in code points (what the stores count, so
// an emoji is one), and words in the lower case of the listing's own language.
import type { ListingStore } from "./finding";

export const LISTING_LIMITS = {
  play: { title: 30, short: 80, full: 4000, whatsNew: 500 },
  apple: { name: 30, subtitle: 30, promotionalText: 170, keywords: 100, description: 4000, whatsNew: 4000 },
} as const satisfies Record<ListingStore, Record<string, number>>;

export type PlayField = keyof typeof LISTING_LIMITS.play;
export type AppleField = keyof typeof LISTING_LIMITS.apple;

export const FILLER_WORDS: ReadonlySet<string> = new Set([
  "app", "apps", "game", "games", "free", "the", "and", "for", "with", "a", "an", "of", "iphone", "ipad", "ios",
]);

export function code_points(text: string): number {
  return [...text].length;
}

// A language code the runtime does not accept (a typo in a listing file) must not break the
// editor that shows the checks; the text then falls back to the language-neutral lower case.
export function lower_case(text: string, locale: string): string {
  try {
    return text.toLocaleLowerCase(locale);
  } catch {
    return text.toLowerCase();
  }
}

export function upper_case(text: string, locale: string): string {
  try {
    return text.toLocaleUpperCase(locale);
  } catch {
    return text.toUpperCase();
  }
}

/** The words of a text: lower case for its locale, split at everything but letters and digits, one-letter words left out. */
export function words_of(text: string, locale: string): string[] {
  return lower_case(text, locale)
    .split(/[^\p{L}\p{N}]+/u)
    .filter((word) => code_points(word) > 1);
}

/** The distinct members of a list, in the order they first appear. */
export function distinct<T>(items: Iterable<T>): T[] {
  return [...new Set(items)];
}
