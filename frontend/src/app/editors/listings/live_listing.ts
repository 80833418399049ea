// The "listing.live" answer of a store app without a folder: each store's live texts per language.
import { flag, map_of, record, record_with, text, unique_list, type Reader } from "../../../lib/answer_shape";
import type { ListingStore } from "../../../lib/listing_checks/finding";

export interface LiveListing {
  play?: readonly { language: string; title?: string | null; short?: string | null; full?: string | null }[] | null;
  apple?: { locales?: readonly { locale: string; values?: Readonly<Record<string, string>> | null }[] | null; editable?: boolean | null } | null;
  errors?: Partial<Record<ListingStore, string | null>> | null;
}

// A language listed twice is one language: the first entry is the one edited.
export const read_live_listing: Reader<LiveListing> = record({
  play: unique_list(record_with({ language: text, title: text, short: text, full: text }, ["language"]), (entry) => entry.language),
  apple: record({
    locales: unique_list(record_with({ locale: text, values: map_of(text) }, ["locale"]), (entry) => entry.locale),
    editable: flag,
  }),
  errors: record({ play: text, apple: text }),
});

export function play_values(live: LiveListing, lang: string): Record<string, string> | null {
  const entry = live.play?.find((item) => item.language === lang);
  return entry ? { title: entry.title ?? "", short: entry.short ?? "", full: entry.full ?? "" } : null;
}

export function apple_values(live: LiveListing, lang: string): Record<string, string> | null {
  const values = live.apple?.locales?.find((item) => item.locale === lang)?.values;
  return values ? { ...values } : null;
}

export function live_languages(live: LiveListing): string[] {
  const codes = new Set([...(live.play ?? []).map((item) => item.language), ...(live.apple?.locales ?? []).map((item) => item.locale)]);
  return [...codes].sort();
}
