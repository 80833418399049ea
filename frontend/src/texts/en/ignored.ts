import type { NamespaceTexts } from "../namespace_texts";

export default {
  restore: "Restore",
  show: "{count} ignored · show",
  hide: "{count} ignored · hide",
  sideHint: "Ignored on {stores}",
  lead: "Apps and accounts left out of the portfolio, the sidebar and store reads. Nothing on the stores changes.",
  restoreAll: "Restore all",
  emptyTitle: "Nothing is ignored",
  emptyText: "Ignore an app from its page (or a whole account in Studios & accounts) to keep test apps and old titles out of the way.",
  apps: "Apps",
  appsSub: "{count} ignored",
  accounts: "Accounts",
  accountsSub: "Every app of these accounts is left out",
  accountApps: "{count} apps",
  accountApps_one: "{count} app",
  noApps: "No ignored app.",
  noAccounts: "No ignored account.",
  howTo: "Pairing and single-store apps:",
  toPairing: "Settings > App pairing",
} satisfies NamespaceTexts;
