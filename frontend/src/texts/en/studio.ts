import type { NamespaceTexts } from "../namespace_texts";

export default {
  none: "No studio",
  add: "Add a studio",
  studio: "Studio",
  noneSub: "Accounts not in a studio yet",
  new: "New studio",
  newSub: "A studio groups store accounts, and with them their apps",
  name: "Name",
  namePlaceholder: "Example Games",
  color: "Colour",
  added: "Studio {name} added",
  edit: "Edit",
  logo: "Logo",
  logoClear: "Remove logo",
  remove: "Remove",
  counts: "{count} accounts · {apps} apps · {store} store only",
  counts_one: "{count} account · {apps} apps · {store} store only",
  noAccounts: "No store account in this studio yet: add one below and pick this studio.",
  allAssigned: "Every account is in a studio.",
} satisfies NamespaceTexts;
