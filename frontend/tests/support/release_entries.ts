import type { ReleaseEntry } from "../../src/lib/release_model";

/** A release as the portfolio read lists it; only the members a case needs. */
export function release(
  store: ReleaseEntry["store"],
  version: string | null,
  phase: ReleaseEntry["phase"],
  more: Partial<ReleaseEntry> = {},
): ReleaseEntry {
  return { store, version, phase, ...more };
}

export const ios = (version: string | null, phase: ReleaseEntry["phase"], more: Partial<ReleaseEntry> = {}) =>
  release("ios", version, phase, more);
export const play = (version: string | null, phase: ReleaseEntry["phase"], more: Partial<ReleaseEntry> = {}) =>
  release("android", version, phase, more);
