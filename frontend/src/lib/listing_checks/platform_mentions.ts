// Each store rejects listing text that points at the other one's platforms. A mention that is part of
// the app's function (a "Sign in with Google Play" button) is the owner's call, so the folder's
// configuration can allow it, line by line.
import { STORE_NAMES, type FieldText, type Finding, type ListingStore } from "./finding";
import { code_points, lower_case } from "./listing_text";
import { escape_pattern, WORD_END, WORD_START } from "./word_patterns";

export interface AllowedMention {
  /** "apple", "play" or "both". */
  store: string;
  text: string;
}

const OTHER_PLATFORM_TERMS: Record<ListingStore, readonly string[]> = {
  apple: [
    "Google Play Games", "Google Play Spiele", "Google Play Jeux", "Google Play Juegos", "Google Play Giochi",
    "Google Play Oyun", "Google Play", "Play Store", "Play Market", "Play Маркет", "Плей Маркет", "Google Play 游戏",
    "Google Play ゲーム", "Android", "Андроид", "Android TV", "Wear OS", "Chromebook", "安卓", "アンドロイド",
    "안드로이드", "구글 플레이", "グーグルプレイ", "谷歌商店", "Galaxy Store", "Amazon Appstore", "Amazon App Store",
    "AppGallery", "Huawei", "Xiaomi GetApps", "Steam", "Microsoft Store", "Windows Store", "Windows Phone",
    "BlackBerry",
  ],
  play: [
    "Apple App Store", "App Store", "AppStore", "App-Store", "iOS", "iPadOS", "iPhone", "iPad", "macOS",
    "Apple Watch", "Apple TV", "Vision Pro", "Apple Arcade", "Game Center", "TestFlight", "Sign in with Apple",
    "iCloud", "アップストア", "苹果商店", "앱스토어", "アイフォン", "아이폰",
  ],
};

// Common words in other spellings ("steam", "ios" in a word list, "app store" as a generic phrase)
// are only the platform when written the platform's way.
const CASE_SENSITIVE_TERMS = new Set(["Steam", "App Store", "AppStore", "App-Store", "iOS", "Game Center"]);

// Chinese, Japanese and Korean text has no spaces between words, so word edges mean nothing there.
const CJK = /[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}\p{Script=Hangul}]/u;

interface TermPattern {
  term: string;
  pattern: RegExp;
}

function term_pattern(term: string): RegExp {
  const flags = CASE_SENSITIVE_TERMS.has(term) ? "gu" : "giu";
  if (CJK.test(term)) return new RegExp(escape_pattern(term), flags);
  // "Google Play", "Google\u00a0Play", "Google-Play" and "GooglePlay" are the same mention.
  const spaced = term.split(" ").map(escape_pattern).join("[ \\u00a0-]?");
  return new RegExp(`${WORD_START}${spaced}${WORD_END}`, flags);
}

// Longest first, so "Android TV" is one mention rather than "Android" and a stray "TV". Made on
// first use: compiling the Unicode patterns took a noticeable part of the main page's start.
const term_patterns = new Map<ListingStore, TermPattern[]>();

function patterns_of(store: ListingStore): TermPattern[] {
  let patterns = term_patterns.get(store);
  if (!patterns) term_patterns.set(store, (patterns = longest_first(OTHER_PLATFORM_TERMS[store])));
  return patterns;
}

function longest_first(terms: readonly string[]): TermPattern[] {
  return [...terms]
    .sort((a, b) => code_points(b) - code_points(a))
    .map((term) => ({ term, pattern: term_pattern(term) }));
}

// Shared release notes mark a line for one store with a tag; the tag itself must not reach the other.
const STORE_TAG: Record<ListingStore, RegExp> = {
  apple: /^(?:[-*•]\s*)?(\[(?:play|android|google)\])/iu,
  play: /^(?:[-*•]\s*)?(\[(?:apple|ios|app ?store)\])/iu,
};

const REJECTION_RULE: Record<ListingStore, string> = { apple: "2.3.10", play: "Play: Metadata" };
const OTHER_STORE_TAG: Record<ListingStore, string> = { apple: "play", play: "apple" };

interface Mention {
  at: number;
  end: number;
  term: string;
  written: string;
}

/** Every mention of the other store's platforms in one field, as errors naming the line. */
export function find_platform_mentions(
  store: ListingStore,
  locale: string,
  field: string,
  text: FieldText,
  allowed: readonly AllowedMention[] = [],
): Finding[] {
  if (!text) return [];
  const allowed_here = allowed
    .filter((entry) => (entry.store === store || entry.store === "both") && entry.text !== "")
    .map((entry) => lower_case(entry.text, locale));
  const findings: Finding[] = [];
  text.split(/\r?\n/u).forEach((raw_line, index) => {
    const line = raw_line.trim();
    const lower_line = lower_case(line, locale);
    const is_allowed = (written: string) => {
      const lower_written = lower_case(written, locale);
      return allowed_here.some((entry) => lower_line.includes(entry) && entry.includes(lower_written));
    };
    for (const mention of mentions_in_line(store, line)) {
      if (is_allowed(mention.written)) continue;
      findings.push({ level: "error", field, msg: mention_message(store, field, index + 1, mention.term) });
    }
  });
  return findings;
}

// Every mention of a line in reading order, allowed ones included: an allowed "Google Play Games"
// still covers the "Google Play" inside it.
function mentions_in_line(store: ListingStore, line: string): Mention[] {
  const mentions: Mention[] = [];
  const overlaps = (at: number, end: number) => mentions.some((seen) => at < seen.end && seen.at < end);
  const tag = STORE_TAG[store].exec(line);
  if (tag?.[1] !== undefined) {
    const at = tag[0].length - tag[1].length;
    mentions.push({ at, end: tag[0].length, term: tag[1], written: tag[1] });
  }
  for (const { term, pattern } of patterns_of(store)) {
    for (const match of line.matchAll(pattern)) {
      const end = match.index + match[0].length;
      if (!overlaps(match.index, end)) mentions.push({ at: match.index, end, term, written: match[0] });
    }
  }
  return mentions.sort((a, b) => a.at - b.at);
}

function mention_message(store: ListingStore, field: string, line_number: number, term: string): string {
  const store_name = STORE_NAMES[store];
  const notes = /whatsnew|release/iu.test(field)
    ? ` or tag the line [${OTHER_STORE_TAG[store]}] in the shared notes (whats-new keeps it out of ${store_name})`
    : "";
  return (
    `line ${line_number}: "${term}": other platforms or stores in ${store_name} text get it rejected ` +
    `(${REJECTION_RULE[store]}); remove it from the ${store_name} text${notes}; a functional mention ` +
    "(a sign-in button) goes into listing.allowPlatformMentions in ferroquill.config.ts, the owner's call"
  );
}
