// The beta test information TestFlight shows, as the TestFlight editor reads it from the folder:
// What to Test per App Store locale (listing file), the rest from the config's "apple.testflight".
import type { EditOp } from "../../../data/unsaved_edits";
import type { EditableProject, ListingEntry } from "../editable_project";
import { config_value } from "../field_rules";

const TESTFLIGHT_PATH = "apple.testflight";
export const DESCRIPTION_PATH = `${TESTFLIGHT_PATH}.description`;
export const REVIEW_NOTES_PATH = `${TESTFLIGHT_PATH}.reviewNotes`;
export const GROUPS_PATH = `${TESTFLIGHT_PATH}.groups`;
export const BETA_TEXT_LIMIT = 4000;

/** One description for every locale when the config holds a single text; else one per language. */
export type BetaDescription = { kind: "one"; saved: string } | { kind: "per-language"; saved: Record<string, unknown> };

export function beta_description(config: Record<string, unknown>): BetaDescription {
  const description = config_value(config, DESCRIPTION_PATH);
  if (typeof description === "string") return { kind: "one", saved: description };
  const per_language = typeof description === "object" && description !== null && !Array.isArray(description) ? description : {};
  return { kind: "per-language", saved: per_language as Record<string, unknown> };
}

/** Only a folder that serves the App Store has TestFlight. */
export function has_testflight(data: Pick<EditableProject, "apple">): boolean {
  return data.apple !== undefined;
}

export interface LocaleBlock {
  /** The App Store locale code: the block's heading and the listing op's language. */
  locale: string;
  language: string;
  what_to_test: string;
  whats_new: string;
  /** Without a saved What to Test the store falls back to What's new. */
  falls_back: boolean;
}

export function locale_blocks(entries: readonly ListingEntry[] | undefined): LocaleBlock[] {
  return (entries ?? []).map((entry) => {
    const what_to_test = entry.values["whatToTest"] ?? "";
    return {
      locale: entry.lang,
      language: entry.language,
      what_to_test,
      whats_new: entry.values["whatsNew"] ?? "",
      falls_back: what_to_test === "",
    };
  });
}

export const what_to_test_op =
  (locale: string) =>
  (text: string): EditOp => ({ kind: "listing", store: "apple", lang: locale, field: "whatToTest", value: text });
