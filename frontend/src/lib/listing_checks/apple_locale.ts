// Every check of one App Store locale, each finding on the field the editor shows it under. What the
// store refuses outright (missing or overlong texts, other platforms) is an error; what a reviewer
// may reject, or what only wastes the listing's reach, is a warning or a hint.
import type { FieldText, Finding, FindingLevel } from "./finding";
import { keyword_content_findings } from "./keywords";
import { code_points, LISTING_LIMITS, type AppleField } from "./listing_text";
import { find_platform_mentions, type AllowedMention } from "./platform_mentions";
import {
  beta_words,
  claims_in,
  has_placeholder,
  PLACEHOLDER_MESSAGE,
  reads_like_keyword_list,
  trademarks_in,
} from "./text_flags";

export type AppleValues = Partial<Record<AppleField, FieldText>>;

const APPLE_FIELDS = Object.keys(LISTING_LIMITS.apple) as AppleField[];
const REQUIRED: readonly AppleField[] = ["subtitle", "promotionalText", "keywords", "description"];
const GUIDELINE_CHECKED: readonly AppleField[] = ["name", "subtitle", "keywords"];
const PHRASE_FIELDS: readonly AppleField[] = ["name", "subtitle"];
// What's new may tell that the app left beta or what testers found; the other texts describe the app.
const BETA_CHECKED: readonly AppleField[] = ["name", "subtitle", "promotionalText", "keywords", "description"];

export function check_apple_locale(
  locale: string,
  values: AppleValues,
  app_name: string,
  allowed: readonly AllowedMention[] = [],
): Finding[] {
  const text = (field: AppleField) => values[field] ?? "";
  const findings: Finding[] = [];
  const add = (level: FindingLevel, field: AppleField, msg: string) => findings.push({ level, field, msg });

  for (const field of REQUIRED) if (text(field).trim() === "") add("error", field, `${locale}: ${field} is required`);
  for (const field of APPLE_FIELDS) {
    const length = code_points(text(field));
    const limit = LISTING_LIMITS.apple[field];
    if (length > limit) add("error", field, `${field} is ${length} characters; the App Store takes ${limit}`);
  }

  const own_name = text("name").trim() !== "";
  const name = own_name ? text("name") : app_name;
  const name_length = code_points(name);
  if (!own_name && name_length > LISTING_LIMITS.apple.name) {
    add(
      "error",
      "name",
      `the name falls back to "${name}" (${name_length} > ${LISTING_LIMITS.apple.name}); give this locale its own name`,
    );
  }

  const keyword_values = { name: text("name"), subtitle: text("subtitle"), keywords: text("keywords") };
  for (const finding of keyword_content_findings(locale, keyword_values, app_name)) {
    findings.push({ ...finding, msg: finding.msg.replace(/^keywords: /u, "") });
  }

  const shown = (field: AppleField) => (field === "name" ? name : text(field));
  for (const field of GUIDELINE_CHECKED) {
    for (const mark of trademarks_in(shown(field))) {
      add("warn", field, `"${mark}" is another app's name or a trademark; Apple rejects it in the ${field} (2.3.7)`);
    }
    for (const claim of claims_in(shown(field))) {
      add("warn", field, `"${claim}": prices and claims do not belong in the ${field} (2.3.7)`);
    }
  }
  for (const field of PHRASE_FIELDS) {
    if (reads_like_keyword_list(shown(field))) {
      add("warn", field, `reads like a keyword list; the ${field} is a short phrase (2.3.7)`);
    }
  }

  for (const field of APPLE_FIELDS) if (has_placeholder(text(field))) add("warn", field, PLACEHOLDER_MESSAGE);
  for (const field of BETA_CHECKED) {
    for (const word of beta_words(text(field))) {
      add("warn", field, `"${word}": demos, betas and trials belong on TestFlight (2.2)`);
    }
  }

  for (const field of APPLE_FIELDS) findings.push(...find_platform_mentions("apple", locale, field, text(field), allowed));
  return findings;
}
