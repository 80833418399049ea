// The data state and its one way to change: a patch, after which the apps are built again when
// their inputs changed, whoever follows the state is told, and the service's reactions run.
import { build_app_list } from "../lib/app_list";
import type { AppRecord } from "../lib/app_record";
import { store_app_list, type StoreAppEntry } from "../lib/store_apps";
import type { DataState } from "./data_state";
import { FolderSummaries, PortfolioLookup } from "./portfolio_lookup";

/** Runs after every change, with the state before it and the state now. */
export type StateReaction = (before: DataState, next: DataState) => void;

const APP_INPUTS = ["projects", "accounts", "overrides", "storeApps", "portfolio", "live"] as const;

export class ServiceStore {
  private current: DataState;
  private lookupCache: PortfolioLookup | null = null;
  private readonly summaries = new FolderSummaries();
  private readonly listeners = new Set<() => void>();
  private reaction: StateReaction = () => {};

  constructor(initial: DataState) {
    this.current = initial;
  }

  state(): DataState {
    return this.current;
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  }

  /** The one reaction to every change; the service lists its steps there in the order they run. */
  react(reaction: StateReaction): void {
    this.reaction = reaction;
  }

  /** The portfolio entries of the apps, indexed once per answer. */
  lookup(): PortfolioLookup {
    this.lookupCache ??= new PortfolioLookup(this.current.portfolio, this.current.live);
    return this.lookupCache;
  }

  /** Applies a change of the state; everything that follows from it runs after. */
  set(patch: Partial<DataState>): void {
    const before = this.current;
    let next: DataState = { ...before, ...patch };
    if (next.portfolio !== before.portfolio || next.live !== before.live) this.lookupCache = null;
    if (APP_INPUTS.some((name) => next[name] !== before[name])) {
      // The apps are built from the new inputs, through a lookup of the new portfolio.
      this.current = next;
      next = { ...next, apps: this.buildApps(next) };
    }
    this.current = next;
    this.reaction(before, next);
    for (const listener of [...this.listeners]) listener();
  }

  private buildApps(state: DataState): AppRecord[] {
    this.summaries.update(state.projects, this.lookup());
    const kinds = new Map(state.accounts.map((account) => [account.id, account.kind]));
    const store_apps = new Map<string, StoreAppEntry[]>();
    for (const [account, entry] of Object.entries(state.storeApps)) {
      if (entry) store_apps.set(account, store_app_list(entry.value, kinds.get(account) ?? null));
    }
    return build_app_list(state.projects, state.accounts, state.overrides, (folder) => this.summaries.of(folder), store_apps);
  }
}
