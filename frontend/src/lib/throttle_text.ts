// How the stores and the tool word "slow down": HTTP 429, Google's RESOURCE_EXHAUSTED, rate limits
// in any spelling, and the App Store's exceeded quota.
const THROTTLE_PATTERNS: readonly RegExp[] = [/\b429\b/, /RESOURCE_EXHAUSTED/i, /rate[\s\S]?limit/i, /quota exceeded/i];

export function is_throttle_text(text: string | null | undefined): boolean {
  if (!text) return false;
  return THROTTLE_PATTERNS.some((pattern) => pattern.test(text));
}
