import type { NextStepInput } from "../../src/app/next_step";

/** An app with a folder and nothing to do yet, on the release section. */
export const QUIET_APP: NextStepInput = {
  section: "release",
  hasFolder: true,
  attention: [],
  releases: [],
  nextVersion: null,
  products: 0,
  subscriptions: 0,
  catalog: null,
  unsaved: 0,
  validate: null,
  listings: null,
  reviews: null,
  games: null,
  health: "read",
};
