// A readiness report is made to be shared (an issue, a chat), so texts that came from the app
// folder or the stores lose anything that could sign in somewhere or name a person first.

const JSON_SECRET_MEMBER = /("private_key(?:_id)?"\s*:\s*)"(?:[^"\\]|\\.)*"/g;
// From the BEGIN marker to the END marker, or to the end of a text cut short.
const PRIVATE_KEY_BLOCK = /-----BEGIN [A-Z0-9 ]*PRIVATE KEY-----[\s\S]*?(?:-----END [A-Z0-9 ]*PRIVATE KEY-----|$)/g;
// "eyJ" is how a JSON object's opening '{"' starts in base64url.
const JSON_WEB_TOKEN = /\beyJ[A-Za-z0-9_-]{5,}\.[A-Za-z0-9_-]{8,}\.[A-Za-z0-9_-]{8,}/g;
const EMAIL = /[A-Za-z0-9._%+-]+@((?:[A-Za-z0-9-]+\.)+[A-Za-z]{2,})/g;
const EXAMPLE_DOMAIN = /(^|\.)example\.(com|org|net)$/i;
const UUID = /\b[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\b/gi;
// App Store Connect key ids and issuer-like words: ten capitals and digits.
const KEY_ID = /\b[A-Z0-9]{10}\b/g;
// Prefixes of well-known services' API keys; short ones carry their separator so that ordinary
// words that happen to start with the same letters stay.
const API_KEY_PREFIXES = [
  "sk_", "sk-", "rk_", "pk_live", "whsec_", "ghp_", "gho_", "ghu_", "ghs_", "ghr_", "github_pat_", "glpat-",
  "xoxa-", "xoxb-", "xoxp-", "xoxr-", "AKIA", "ASIA", "AIza", "ya29.", "npm_", "pypi-", "hf_", "SG.", "shpat_",
  "appl_", "goog_", "amzn_", "strp_",
];
const escaped = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
const API_KEY = new RegExp(`(?<![A-Za-z0-9_-])(?:${API_KEY_PREFIXES.map(escaped).join("|")})[_-]?[A-Za-z0-9_-]{16,}`, "g");
const LONG_RUN = /[A-Za-z0-9+/_-]+={0,2}/g;

const has_digit_and_letter = (text: string) => /\d/.test(text) && /[A-Za-z]/.test(text);

function long_run(run: string): string {
  const body = run.replace(/=+$/, "");
  if (body.length < 40 || !has_digit_and_letter(body)) return run;
  // A path or a web address: slashes without the "+" or "=" of base64.
  if (run.includes("/") && !run.includes("+") && !run.includes("=")) return run;
  return "[token hidden]";
}

export function hide_private(text: string): string {
  return text
    .replace(JSON_SECRET_MEMBER, '$1"[hidden]"')
    .replace(PRIVATE_KEY_BLOCK, "[private key hidden]")
    .replace(JSON_WEB_TOKEN, "[token hidden]")
    .replace(EMAIL, (address, domain: string) => (EXAMPLE_DOMAIN.test(domain) ? address : "[email hidden]"))
    .replace(UUID, "[id hidden]")
    .replace(KEY_ID, (word) => (has_digit_and_letter(word) ? "[key id hidden]" : word))
    .replace(API_KEY, "[token hidden]")
    .replace(LONG_RUN, long_run);
}

/**
 * A link kept only when it is a plain secure web address; anything else could smuggle markup.
 * Its brackets are percent-encoded: a ")" would end the Markdown link and start text of its own.
 */
export function safe_link(url: string | null | undefined): string {
  if (!url || !/^https:\/\/[^\s"'<>]+$/.test(url)) return "";
  return url.replaceAll("(", "%28").replaceAll(")", "%29");
}
