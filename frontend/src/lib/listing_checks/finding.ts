// What a listing check reports about one field; the editors show it under that field.
export type FindingLevel = "error" | "warn" | "info";

export interface Finding {
  level: FindingLevel;
  field: string;
  msg: string;
  /** Store and language the finding came from ("apple en-US", "play tr-TR"), for lists that mix them. */
  where?: string;
}

export type ListingStore = "apple" | "play";

export const STORE_NAMES: Record<ListingStore, string> = { apple: "App Store", play: "Google Play" };

/** A field's text as the checks read it: a missing text is the empty text. */
export type FieldText = string | null | undefined;
