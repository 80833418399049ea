// Which cards the accounts screen shows and what their heads and counters say.
import type { Account, AccountGrant, Studio } from "../../host/host_records";
import type { AccountHealth } from "../../data/data_state";
import type { AppRecord } from "../../lib/app_record";
import type { Tone } from "../../lib/tone";
import { key_works } from "./key_state";

/** The section of the route that names the card of accounts without a studio. */
export const NO_STUDIO_SECTION = "none";

export interface StudioCardModel {
  /** Null for the card of accounts without a studio. */
  studio: Studio | null;
  accounts: Account[];
}

/**
 * One card per studio, then the card of accounts without one: those with no studio or with a
 * studio that is gone. That card shows while such accounts exist, or when there is no studio to
 * hold any account at all.
 */
export function studio_cards(studios: readonly Studio[], accounts: readonly Account[]): StudioCardModel[] {
  const known = new Set(studios.map(({ id }) => id));
  const cards: StudioCardModel[] = studios.map((studio) => ({ studio, accounts: accounts.filter((account) => account.studio === studio.id) }));
  const homeless = accounts.filter((account) => account.studio === null || !known.has(account.studio));
  if (accounts.length > 0 && (homeless.length > 0 || studios.length === 0)) cards.push({ studio: null, accounts: homeless });
  return cards;
}

export const card_section = (studio: Studio | null) => studio?.id ?? NO_STUDIO_SECTION;

export interface StudioAppCounts {
  apps: number;
  storeOnly: number;
}

export function studio_app_counts(apps: readonly AppRecord[], studio: string): StudioAppCounts {
  const own = apps.filter((app) => !app.ignored && app.studio === studio);
  return { apps: own.length, storeOnly: own.filter((app) => app.project === null).length };
}

export interface AccountCounters {
  studios: number;
  accounts: number;
  play: number;
  apple: number;
  working: number;
  failing: number;
  /** Accounts never tested: neither working nor failing. */
  untested: number;
}

export function account_counters(
  studios: readonly Studio[],
  accounts: readonly Account[],
  health: Readonly<Record<string, AccountHealth>>,
): AccountCounters {
  const states = accounts.map(({ id }) => key_works(health[id]));
  return {
    studios: studios.length,
    accounts: accounts.length,
    play: accounts.filter(({ kind }) => kind === "play").length,
    apple: accounts.filter(({ kind }) => kind === "apple").length,
    working: states.filter((works) => works === true).length,
    failing: states.filter((works) => works === false).length,
    untested: states.filter((works) => works === null).length,
  };
}

export interface GrantState {
  text: string;
  tone: Tone;
  /** The missing permissions, for the text's placeholder. */
  list?: string;
}

/** What the credential broker lets the program do with one Play package. */
export function grant_state(grant: AccountGrant): GrantState {
  if (!grant.registered) return { text: "acct.notRegistered", tone: "bad" };
  if (grant.missing.length > 0) return { text: "acct.grantsMissing", tone: "warn", list: grant.missing.join(", ") };
  if (grant.grants.length > 0) return { text: "acct.grantsOk", tone: "ok" };
  return { text: "acct.grantsNone", tone: "neutral" };
}
