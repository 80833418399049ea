// The two account pickers of a folder. The host sets both assignments at once and clears a side
// it is not given, so a change of one side must carry the other side as it is.
import type { Account, AccountKind, ProjectView } from "../../host/host_records";

export interface AccountAssignment {
  play: string | null;
  apple: string | null;
}

/** The folder's assignments after choosing `value` ("" for none) on one side. */
export function accounts_after_choice(folder: Pick<ProjectView, "playAccount" | "appleAccount">, side: AccountKind, value: string): AccountAssignment {
  const chosen = value === "" ? null : value;
  return side === "play" ? { play: chosen, apple: folder.appleAccount } : { play: folder.playAccount, apple: chosen };
}

/** The accounts a picker offers: those of its store, by label. */
export function accounts_of_kind(accounts: readonly Account[], kind: AccountKind): Account[] {
  return accounts.filter((account) => account.kind === kind).sort((a, b) => a.label.localeCompare(b.label));
}
