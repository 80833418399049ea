// The App Store and Google Play values the app information editor offers, and how they read.
import { PLAY_GAME_CATEGORY_NAMES } from "../../../lib/game_app";

export const APPLE_CATEGORIES = [
  "BOOKS", "BUSINESS", "DEVELOPER_TOOLS", "EDUCATION", "ENTERTAINMENT", "FINANCE", "FOOD_AND_DRINK",
  "GAMES", "GRAPHICS_AND_DESIGN", "HEALTH_AND_FITNESS", "LIFESTYLE", "MAGAZINES_AND_NEWSPAPERS",
  "MEDICAL", "MUSIC", "NAVIGATION", "NEWS", "PHOTO_AND_VIDEO", "PRODUCTIVITY", "REFERENCE",
  "SHOPPING", "SOCIAL_NETWORKING", "SPORTS", "STICKERS", "TRAVEL", "UTILITIES", "WEATHER",
] as const;

export const GAME_SUBCATEGORIES = [
  "GAMES_ACTION", "GAMES_ADVENTURE", "GAMES_CASUAL", "GAMES_BOARD", "GAMES_CARD", "GAMES_CASINO",
  "GAMES_FAMILY", "GAMES_MUSIC", "GAMES_PUZZLE", "GAMES_RACING", "GAMES_ROLE_PLAYING",
  "GAMES_SIMULATION", "GAMES_SPORTS", "GAMES_STRATEGY", "GAMES_TRIVIA", "GAMES_WORD",
] as const;

export const PLAY_GAME_CATEGORIES = PLAY_GAME_CATEGORY_NAMES;

export const PLAY_APP_CATEGORIES = [
  "Art & Design", "Auto & Vehicles", "Beauty", "Books & Reference", "Business", "Comics",
  "Communication", "Dating", "Education", "Entertainment", "Events", "Finance", "Food & Drink",
  "Health & Fitness", "House & Home", "Libraries & Demo", "Lifestyle", "Maps & Navigation", "Medical",
  "Music & Audio", "News & Magazines", "Parenting", "Personalization", "Photography", "Productivity",
  "Shopping", "Social", "Sports", "Tools", "Travel & Local", "Video Players & Editors", "Weather",
] as const;

export const TARGET_AGE_GROUPS = ["0-5", "6-8", "9-12", "13-15", "16-17", "18+"] as const;

/** FOOD_AND_DRINK reads "Food and drink", GAMES_ROLE_PLAYING "Role playing". */
export function apple_value_label(value: string): string {
  const words = value.replace(/^GAMES_/, "").toLowerCase().replaceAll("_", " ");
  return words.charAt(0).toUpperCase() + words.slice(1);
}

/** The subcategories follow the saved primary category, not a pending one. */
export function shows_game_subcategories(saved_primary: unknown): boolean {
  return saved_primary === "GAMES";
}

export type AgeAnswers = "yes-no" | "levels" | "band";

export interface AgeQuestion {
  key: string;
  answers: AgeAnswers;
}

export const AGE_LEVELS = ["NONE", "INFREQUENT_OR_MILD", "FREQUENT_OR_INTENSE"] as const;
export const KIDS_AGE_BANDS = ["FIVE_AND_UNDER", "SIX_TO_EIGHT", "NINE_TO_ELEVEN"] as const;

const yes_no = (key: string): AgeQuestion => ({ key, answers: "yes-no" });
const levels = (key: string): AgeQuestion => ({ key, answers: "levels" });

export const AGE_QUESTIONS: readonly AgeQuestion[] = [
  yes_no("advertising"),
  yes_no("ageAssurance"),
  levels("alcoholTobaccoOrDrugUseOrReferences"),
  levels("contests"),
  yes_no("gambling"),
  levels("gamblingSimulated"),
  levels("gunsOrOtherWeapons"),
  yes_no("healthOrWellnessTopics"),
  levels("horrorOrFearThemes"),
  yes_no("lootBox"),
  levels("matureOrSuggestiveThemes"),
  levels("medicalOrTreatmentInformation"),
  yes_no("messagingAndChat"),
  yes_no("parentalControls"),
  levels("profanityOrCrudeHumor"),
  yes_no("socialMedia"),
  yes_no("socialMediaAgeRestricted"),
  levels("sexualContentGraphicAndNudity"),
  levels("sexualContentOrNudity"),
  yes_no("unrestrictedWebAccess"),
  yes_no("userGeneratedContent"),
  levels("violenceCartoonOrFantasy"),
  levels("violenceRealistic"),
  levels("violenceRealisticProlongedGraphicOrSadistic"),
  { key: "kidsAgeBand", answers: "band" },
];

/** alcoholTobaccoOrDrugUseOrReferences reads "Alcohol tobacco or drug use or references". */
export function age_question_label(key: string): string {
  const words = key.replace(/([A-Z])/g, " $1").toLowerCase();
  return words.charAt(0).toUpperCase() + words.slice(1);
}

/** The answer App Store Connect assumes while a question is not set; null when it has none. */
export function age_default(question: AgeQuestion): "no" | "NONE" | null {
  if (question.answers === "yes-no") return "no";
  return question.answers === "levels" ? "NONE" : null;
}
