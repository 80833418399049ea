// Every check of one Google Play language, each finding on the field the editor shows it under:
// what Play refuses (missing or overlong texts, Apple's platforms) as errors, its metadata policy and
// template text left in as warnings and hints.
import type { FieldText, Finding, FindingLevel } from "./finding";
import { code_points, LISTING_LIMITS, type PlayField } from "./listing_text";
import { find_platform_mentions, type AllowedMention } from "./platform_mentions";
import { check_play_texts } from "./play_texts";
import { has_placeholder, PLACEHOLDER_MESSAGE } from "./text_flags";

export type PlayValues = Partial<Record<PlayField, FieldText>>;

const PLAY_FIELDS = Object.keys(LISTING_LIMITS.play) as PlayField[];
const REQUIRED: readonly PlayField[] = ["short", "full"];

export function check_play_language(
  language: string,
  values: PlayValues,
  app_name: string,
  allowed: readonly AllowedMention[] = [],
): Finding[] {
  const own = (field: PlayField) => values[field] ?? "";
  const findings: Finding[] = [];
  const add = (level: FindingLevel, field: PlayField, msg: string) => findings.push({ level, field, msg });

  for (const field of REQUIRED) {
    if (own(field).trim() === "") add("error", field, `${language}: the ${field} description is required`);
  }

  const own_title = own("title").trim() !== "";
  const title = own_title ? own("title") : app_name;
  const text = (field: PlayField) => (field === "title" ? title : own(field));
  for (const field of PLAY_FIELDS) {
    const length = code_points(text(field));
    const limit = LISTING_LIMITS.play[field];
    if (length <= limit) continue;
    add(
      "error",
      field,
      field === "title" && !own_title
        ? `the title falls back to "${title}" (${length} > ${limit}); give this language its own title`
        : `${field} is ${length} characters; Google Play takes ${limit}`,
    );
  }

  if (own("short").trim() !== "" && own("full").trim() !== "") {
    findings.push(...check_play_texts(language, title, own("short"), own("full")));
  }
  for (const field of PLAY_FIELDS) if (has_placeholder(text(field))) add("warn", field, PLACEHOLDER_MESSAGE);
  for (const field of PLAY_FIELDS) findings.push(...find_platform_mentions("play", language, field, own(field), allowed));
  return findings;
}
