// The listing checks of one store column, run on what the fields show now (pending or saved), and
// the folder's allowed platform mentions as the checks take them.
import type { Finding, ListingStore } from "../../../lib/listing_checks/finding";
import { check_apple_locale } from "../../../lib/listing_checks/apple_locale";
import type { AllowedMention } from "../../../lib/listing_checks/platform_mentions";
import { check_play_language } from "../../../lib/listing_checks/play_language";

export interface ColumnCheckInput {
  store: ListingStore;
  lang: string;
  values: Readonly<Record<string, string>>;
  /** The name a store page falls back to: the App Store name for the folder's App Store column. */
  fallback_name: string;
  allowed: readonly AllowedMention[];
}

export function column_findings({ store, lang, values, fallback_name, allowed }: ColumnCheckInput): Finding[] {
  if (store === "play") return check_play_language(lang, values, fallback_name, allowed);
  const given = Object.fromEntries(Object.entries(values).filter(([, text]) => text !== ""));
  return check_apple_locale(lang, given, fallback_name, allowed);
}

/** The config's allowed mentions, with entries of any other shape left out. */
export function allowed_mentions(entries: readonly unknown[] | undefined): AllowedMention[] {
  return (entries ?? []).flatMap((entry) => {
    const { store, text } = (entry ?? {}) as { store?: unknown; text?: unknown };
    return typeof store === "string" && typeof text === "string" ? [{ store, text }] : [];
  });
}
