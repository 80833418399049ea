// Long panel lists show their head and a button for the rest.

export interface ListWindow<T> {
  shown: readonly T[];
  /** How many are left out; 0 when the list is short or opened. */
  hidden: number;
}

export function list_window<T>(items: readonly T[], limit: number, open: boolean): ListWindow<T> {
  if (open || items.length <= limit) return { shown: items, hidden: 0 };
  return { shown: items.slice(0, limit), hidden: items.length - limit };
}
