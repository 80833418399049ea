// Google Play's metadata policy as it reads a listing: no keyword stuffing, no ranking claims, no
// shouting or emoji in the title, and a full description that opens with what the short one promises.
import type { FieldText, Finding, FindingLevel } from "./finding";
import { code_points, distinct, FILLER_WORDS, LISTING_LIMITS, upper_case, words_of } from "./listing_text";
import { RANK_CLAIMS } from "./text_flags";
import { as_words } from "./word_patterns";

const ROOMY_SHORT = 50;
const STUFFING_MIN_WORDS = 80;
const STUFFING_MIN_COUNT = 6;
const STUFFING_MIN_SHARE = 0.03;
const LEAD_LINES = 3;

const RANK_CLAIM = as_words(RANK_CLAIMS, "iu");
const SHOUTING = /\p{Lu}{6}/u;
const EMOJI = /\p{Extended_Pictographic}/u;

/** The Play text findings, each on the field its message begins with. */
export function check_play_texts(language: string, title: FieldText, short: FieldText, full: FieldText): Finding[] {
  const title_text = title ?? "";
  const short_text = short ?? "";
  const full_text = full ?? "";
  const findings: Finding[] = [];
  const add = (level: FindingLevel, msg: string) =>
    findings.push({ level, field: field_named_by(msg), msg, where: `play ${language}` });

  const short_length = code_points(short_text);
  if (short_length < ROOMY_SHORT) {
    add("info", `short description ${short_length}/${LISTING_LIMITS.play.short}: room for the core keyword phrase`);
  }
  for (const msg of stuffing_messages(full_text, language)) add("warn", msg);

  const short_words = words_of(short_text, language).filter(is_long_word);
  const lead_words = new Set(words_of(full_text.split(/\r?\n/u).slice(0, LEAD_LINES).join("\n"), language));
  if (short_words.length > 0 && !short_words.some((word) => lead_words.has(word))) {
    add("info", "full description: the first lines share no word with the short description; lead with the core phrase");
  }

  if (RANK_CLAIM.test(title_text) || RANK_CLAIM.test(short_text)) {
    add("warn", 'title / short: claims such as "best", "#1" or "top" are not allowed in Play metadata');
  }
  if (SHOUTING.test(title_text) && title_text === upper_case(title_text, language)) {
    add("warn", "title: all caps (not allowed unless it is the brand)");
  }
  if (EMOJI.test(title_text) || EMOJI.test(short_text)) add("warn", "title / short: emoji are not allowed there");
  return findings;
}

/** The listing field a Play text message is about, from the words it begins with. */
export function field_named_by(msg: string): string {
  if (msg.startsWith("full description")) return "full";
  if (msg.startsWith("title / short")) return "short";
  if (msg.startsWith("title")) return "title";
  if (msg.startsWith("short")) return "short";
  return "full";
}

function is_long_word(word: string): boolean {
  return code_points(word) > 3;
}

// Stuffing is judged only on a description long enough for a share to mean something.
function stuffing_messages(full: string, language: string): string[] {
  const words = words_of(full, language);
  if (words.length < STUFFING_MIN_WORDS) return [];
  const counts = new Map<string, number>();
  for (const word of words) counts.set(word, (counts.get(word) ?? 0) + 1);
  return distinct(words)
    .filter((word) => is_long_word(word) && !FILLER_WORDS.has(word))
    .map((word) => ({ word, count: counts.get(word) ?? 0 }))
    .filter(({ count }) => count >= STUFFING_MIN_COUNT && count / words.length > STUFFING_MIN_SHARE)
    .sort((a, b) => b.count - a.count)
    .map(({ word, count }) => {
      const share = ((count / words.length) * 100).toFixed(1);
      return `full description: "${word}" ${count}x (${share}%): reads as keyword stuffing (Play metadata policy)`;
    });
}
