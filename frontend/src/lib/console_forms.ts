// The store console forms that have no API: the tool plans, fills or checks them, the publisher
// presses the final button. Tabs and write flows name them by id.
import { page_text } from "../texts/page_text";

export interface ConsoleForm {
  readonly id: string;
  readonly store: "apple" | "play";
  /** Text keys of the form's name and its one-line description. */
  readonly nameKey: string;
  readonly descriptionKey: string;
}

const form = (id: string, store: ConsoleForm["store"], nameKey: string, descriptionKey: string): ConsoleForm => ({
  id,
  store,
  nameKey,
  descriptionKey,
});

export const CONSOLE_FORMS: readonly ConsoleForm[] = [
  form("apple-app-record", "apple", "cf.appleAppRecord", "cp.appleAppRecordText"),
  form("apple-age-rating", "apple", "cf.appleAgeRating", "cp.appleAgeRatingText"),
  form("apple-app-privacy", "apple", "cf.appleAppPrivacy", "cp.appleAppPrivacyText"),
  form("play-app-record", "play", "cf.playAppRecord", "cf.playAppRecordText"),
  form("play-content-rating", "play", "cf.playContentRating", "cf.playContentRatingText"),
  form("play-target-audience", "play", "cf.playTargetAudience", "cf.playTargetAudienceText"),
  form("play-production-countries", "play", "cp.playCountries", "cp.playCountriesText"),
  form("play-production-release", "play", "cp.playProductionRelease", "cp.playProductionReleaseText"),
  form("play-games-services", "play", "cp.playGames", "cp.playGamesText"),
  form("play-publish-changes", "play", "cp.playPublishChanges", "cp.playPublishChangesText"),
];

const BY_ID = new Map(CONSOLE_FORMS.map((entry) => [entry.id, entry]));

export function console_form(id: string): ConsoleForm | null {
  return BY_ID.get(id) ?? null;
}

/** A form's name in the page language; a form the table does not know still gets a heading. */
export function console_form_name(id: string): string {
  return page_text(console_form(id)?.nameKey ?? "cp.title");
}

export function console_form_description(id: string): string {
  const known = console_form(id);
  return known ? page_text(known.descriptionKey) : "";
}
