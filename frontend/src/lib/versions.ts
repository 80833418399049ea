// Version texts as both stores hand them over: "1.2", "1.2.0" and "1.02" name one version, and the
// stores' own suffixes ("2.1b") still order by their leading number.

function leading_integer(part: string): number {
  const digits = /^\d+/.exec(part);
  return digits ? Number(digits[0]) : 0;
}

/** Negative, zero or positive as `a` is lower than, the same as or higher than `b`. */
export function version_compare(a: string, b: string): number {
  const left = a.split(".");
  const right = b.split(".");
  for (let index = 0; index < Math.max(left.length, right.length); index++) {
    const difference = leading_integer(left[index] ?? "") - leading_integer(right[index] ?? "");
    if (difference !== 0) return difference;
  }
  return 0;
}

export function normalize_version(version: string): string {
  const trimmed = version.trim();
  const parts = trimmed.split(".");
  if (!parts.every((part) => /^\d+$/.test(part))) return trimmed;
  // Zeros are stripped as text: a long run of digits would lose some as a number.
  const numbers = parts.map((part) => part.replace(/^0+(?=\d)/, ""));
  while (numbers.length > 1 && numbers.at(-1) === "0") numbers.pop();
  return numbers.join(".");
}

export function same_version(a: string | null | undefined, b: string | null | undefined): boolean {
  if (!a?.trim() || !b?.trim()) return false;
  return normalize_version(a) === normalize_version(b);
}

/** The spelling to show for one version: the one with the most parts, so 1.2.0 wins over 1.2. */
export function longest_version(versions: readonly (string | null | undefined)[]): string | null {
  let longest: string | null = null;
  for (const version of versions) {
    if (!version?.trim()) continue;
    if (longest === null || version.split(".").length > longest.split(".").length) longest = version;
  }
  return longest;
}
