// Whether two values hold the same data: the page's records are plain data (objects, arrays,
// texts, numbers) that are made anew on every change of their sources, so identity alone says
// "changed" far more often than anything did.

function same_arrays(a: readonly unknown[], b: readonly unknown[]): boolean {
  if (a.length !== b.length) return false;
  for (let at = 0; at < a.length; at++) if (!same_data(a[at], b[at])) return false;
  return true;
}

function same_records(a: Record<string, unknown>, b: Record<string, unknown>): boolean {
  const keys = Object.keys(a);
  if (keys.length !== Object.keys(b).length) return false;
  for (const key of keys) {
    if (!Object.prototype.hasOwnProperty.call(b, key) || !same_data(a[key], b[key])) return false;
  }
  return true;
}

export function same_data(a: unknown, b: unknown): boolean {
  if (Object.is(a, b)) return true;
  if (typeof a !== "object" || typeof b !== "object" || a === null || b === null) return false;
  if (Array.isArray(a) || Array.isArray(b)) return Array.isArray(a) && Array.isArray(b) && same_arrays(a, b);
  return same_records(a as Record<string, unknown>, b as Record<string, unknown>);
}
