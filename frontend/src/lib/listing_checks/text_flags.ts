// Words that get a listing rejected or mark it as unfinished: template text left in, betas and demos,
// other apps' names, price claims, and a name stuffed with keywords.

import { as_words, escape_pattern, WORD_END, WORD_START } from "./word_patterns";

const TEMPLATE_MARKERS = as_words("TODO|TBD|FIXME|XXX", "u");
const TEMPLATE_PHRASES = new RegExp(
  [
    "lorem ipsum",
    `${WORD_START}placeholder${WORD_END}`,
    "your app (?:name|description) here",
    "coming soon",
    "First paragraph:",
    "Short hook under the name",
    "One or two sentences you can change",
    "İsmin altındaki kısa kanca",
    "Yeni sürüm göndermeden istediğin zaman",
    `${WORD_START}Example (?:Game|App|Pro|Studio)${WORD_END}`,
  ].join("|"),
  "iu",
);

export const PLACEHOLDER_MESSAGE = "placeholder text (template or TODO) is still in it";

/** Whether template or to-do text is still in a listing text. */
export function has_placeholder(text: string): boolean {
  return TEMPLATE_MARKERS.test(text) || TEMPLATE_PHRASES.test(text);
}

const BETA_WORDS = as_words(
  [
    "beta",
    "demo",
    "trial version",
    "test (?:version|build|app)",
    "testing build",
    "early access",
    "prototype",
    "(?:preview|alpha) (?:build|version)",
  ].join("|"),
  "giu",
);
// A demo account or video is something the reviewer is given, not a sign of an unfinished app.
const REVIEWER_DEMO = as_words("demo (?:account|video|mode)", "iu");

/** The beta, demo and trial words of a text as written, each once; none when it speaks of a reviewer's demo. */
export function beta_words(text: string): string[] {
  if (REVIEWER_DEMO.test(text)) return [];
  return matches_once(text, BETA_WORDS);
}

export const TRADEMARKS: readonly string[] = [
  "instagram", "tiktok", "whatsapp", "facebook", "snapchat", "youtube", "netflix", "spotify", "telegram",
  "messenger", "twitter", "pinterest", "uber", "airbnb", "amazon", "chatgpt", "openai", "minecraft", "roblox",
  "fortnite", "pubg", "candy crush", "clash of clans", "pokemon", "pokémon", "among us", "subway surfers",
  "temple run", "angry birds", "tetris", "wordle", "duolingo", "zoom", "gmail", "google maps", "waze", "shazam",
  "tinder", "notion", "evernote", "photoshop", "canva", "capcut", "iphone", "ipad", "apple",
];

// A name counts only between spaces and the separators that lists of names and keywords use, so it
// is found in "chat,zoom|meet" and "Zoom – Meet" alike.
const NAME_EDGE = String.raw`\s,|/–\-`;
const TRADEMARK_PATTERN = new RegExp(
  `(?<=^|[${NAME_EDGE}])(?:${TRADEMARKS.map(escape_pattern).join("|")})(?=$|[${NAME_EDGE}])`,
  "giu",
);

/** Other apps' names and trademarks in a text, as written, each once. */
export function trademarks_in(text: string): string[] {
  return matches_once(text, TRADEMARK_PATTERN);
}

// Shared with the Play check, which refuses the ranking claims alone.
export const RANK_CLAIMS = String.raw`best|#1|no\.? ?1|top`;
const STORE_CLAIMS = as_words(
  [RANK_CLAIMS, "free", "cheap", "sale", String.raw`\d+(?:[.,]\d+)? ?% off`, String.raw`\$\d+(?:[.,]\d+)?`].join("|"),
  "giu",
);

/** Price and ranking claims in a text, as written, each once. */
export function claims_in(text: string): string[] {
  return matches_once(text, STORE_CLAIMS);
}

// Five short pieces, each closed by a comma or a bar, from the very start: "Puzzle, Match 3, Free, ..."
const KEYWORD_LIST = /^(?:[^,|]{1,24}[,|]){5}/u;

/** Whether a name or subtitle is a list of keywords rather than a phrase. */
export function reads_like_keyword_list(text: string): boolean {
  return KEYWORD_LIST.test(text);
}

function matches_once(text: string, pattern: RegExp): string[] {
  const found = [...text.matchAll(pattern)].map((match) => match[0]);
  const by_lower = new Map<string, string>();
  for (const word of found) if (!by_lower.has(word.toLowerCase())) by_lower.set(word.toLowerCase(), word);
  return [...by_lower.values()];
}
