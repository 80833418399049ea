// A hint after an error text that points to the screen or setting that usually fixes it.
import { page_text } from "../texts/page_text";

type Pattern = string | RegExp;

// The first row whose pattern the text contains wins, so the order matters: a permission error that
// mentions ffmpeg is about the permission.
const HINTS: readonly (readonly [key: string, patterns: readonly Pattern[]])[] = [
  [
    "hint.keys",
    ["service account", "service_account", "ASC_KEY_ID", "ASC_ISSUER_ID", "App Store Connect key not found"],
  ],
  [
    "hint.permission",
    ["401", "403", "unauthorized", "unauthorised", "forbidden", "permission", "caller does not have"],
  ],
  [
    "hint.config",
    ["not set in ferroquill.config", /ferroquill\.config\.ts: [\s\S]* is not set/i, "is not set in ferroquill"],
  ],
  ["hint.renders", ["no renders", "shots render", /nothing in [\s\S]*renders/i]],
  ["hint.ffmpeg", ["ffmpeg", "ffprobe"]],
  ["hint.chrome", ["playwright", "chrome", "chromium"]],
  ["hint.snapshot", ["no snapshots", "analytics snapshot"]],
  ["hint.bucket", ["reportsBucket"]],
  ["hint.analyticsSetup", ["analytics report request", "analytics setup"]],
  ["hint.version", ["no editable version", "no editable App Store version", "apple listing --version"]],
  ["hint.fastlane", ["no fastlane folder"]],
  ["hint.priceSheet", ["no prices CSV", "prices export writes one"]],
  ["hint.pricePoint", ["price point"]],
  ["hint.network", ["ENOTFOUND", "ECONNRESET", "ETIMEDOUT", "network", "fetch failed", "timed out"]],
  ["hint.confirm", ["confirm token", "confirm-required", "terminal only"]],
  ["hint.git", ["git log", "not a git repository"]],
];

/** The text key of the hint for an error text, or null when no row fits. */
export function error_hint(text: string): string | null {
  const lower = text.toLowerCase();
  const fits = (pattern: Pattern) =>
    typeof pattern === "string" ? lower.includes(pattern.toLowerCase()) : pattern.test(text);
  return HINTS.find(([, patterns]) => patterns.some(fits))?.[0] ?? null;
}

export function with_hint(text: string): string {
  const hint = error_hint(text);
  return hint === null ? text : `${text} · ${page_text(hint)}`;
}
