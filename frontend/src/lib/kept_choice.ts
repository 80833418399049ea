// A choice among offers that may change under it (languages read again, a file edited elsewhere).

/** The chosen id while it is still offered, else the first offered one. */
export function kept_choice<Id extends string>(chosen: string | null, ids: readonly Id[]): Id | null {
  return ids.find((id) => id === chosen) ?? ids[0] ?? null;
}
