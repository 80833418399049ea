// The App Store keyword field: a hundred characters of comma-separated terms that the store combines
// with the name and subtitle on its own, so every wasted character or repeated word is lost reach.
import type { FieldText, Finding, FindingLevel } from "./finding";
import { code_points, distinct, FILLER_WORDS, LISTING_LIMITS, lower_case, words_of } from "./listing_text";

export interface KeywordValues {
  name?: FieldText;
  subtitle?: FieldText;
  keywords?: FieldText;
}

const KEYWORD_LIMIT = LISTING_LIMITS.apple.keywords;
const WELL_FILLED = 90;

/** Every finding of the keyword field, each message starting "keywords". */
export function check_keywords(locale: string, values: KeywordValues, fallback_name: string): Finding[] {
  const keywords = values.keywords ?? "";
  const finding = keyword_finding(locale);
  if (keywords.trim() === "") return [finding("error", "keywords: empty")];
  const length = code_points(keywords);
  const over = length > KEYWORD_LIMIT ? [finding("error", `keywords: ${length} characters > ${KEYWORD_LIMIT}`)] : [];
  return [...over, ...keyword_content_findings(locale, values, fallback_name)];
}

/**
 * The keyword findings apart from the length over the limit, which a whole-locale check reports in
 * its own words; empty keywords give none.
 */
export function keyword_content_findings(locale: string, values: KeywordValues, fallback_name: string): Finding[] {
  const keywords = values.keywords ?? "";
  if (keywords.trim() === "") return [];
  const finding = keyword_finding(locale);
  const findings: Finding[] = [];
  const length = code_points(keywords);

  if (/\s,|,\s/u.test(keywords)) findings.push(finding("error", "keywords: spaces around commas waste characters"));
  if (length < WELL_FILLED) {
    const free = KEYWORD_LIMIT - length;
    findings.push(
      finding("warn", `keywords: ${length}/${KEYWORD_LIMIT} characters used; fill at least ${WELL_FILLED} (${free} characters free)`),
    );
  }

  const entries = keywords
    .split(",")
    .map((entry) => lower_case(entry.trim(), locale))
    .filter((entry) => entry !== "");
  for (const entry of listed_again(entries)) findings.push(finding("warn", `keywords: "${entry}" listed twice`));

  const words = distinct(entries.flatMap((entry) => words_of(entry, locale)));
  const name = values.name?.trim() ? values.name : fallback_name;
  const indexed = new Set([...words_of(name, locale), ...words_of(values.subtitle ?? "", locale)]);
  const repeated = words.filter((word) => indexed.has(word));
  if (repeated.length > 0) {
    findings.push(
      finding("warn", `keywords repeat words from the name / subtitle (already indexed): ${repeated.join(", ")}`),
    );
  }
  const fillers = words.filter((word) => FILLER_WORDS.has(word));
  if (fillers.length > 0) findings.push(finding("info", `keywords: filler words that rarely help: ${fillers.join(", ")}`));

  const phrases = distinct(entries.filter((entry) => /\s/u.test(entry)));
  if (phrases.length > 0) {
    findings.push(
      finding(
        "info",
        `keywords: multi-word phrases (${phrases.join(" | ")}); single words combine on their own and save characters`,
      ),
    );
  }
  return findings;
}

function keyword_finding(locale: string) {
  return (level: FindingLevel, msg: string): Finding => ({ level, field: "keywords", msg, where: `apple ${locale}` });
}

// Every repeat is a wasted entry of its own, so each one is named: three of a word make two warnings.
function listed_again(entries: string[]): string[] {
  const seen = new Set<string>();
  return entries.filter((entry) => {
    const repeat = seen.has(entry);
    seen.add(entry);
    return repeat;
  });
}
