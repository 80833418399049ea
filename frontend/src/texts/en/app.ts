import type { NamespaceTexts } from "../dictionaries";

export default {
  notOnStore: "Not on this store",
  notSetUp: "not set up",
  unignore: "Stop ignoring",
  ignoreSide: "Ignore {store}",
  unignoreSide: "Stop ignoring {store}",
  unpair: "Unpair",
  pairWith: "Pair with",
  pairWithName: "Pair {name} with",
} satisfies NamespaceTexts;
