import type { NamespaceTexts } from "../dictionaries";

export default {
  hStartup: "Launch time",
  hStartupSub: "App Store diagnostics · version {version}",
  aiSheet: "Store info",
  aiOpen: "Open questions",
  aiNone: "None",
  cScore: "Readiness",
  cScoreSub: "{ok} of {total} checks pass",
  cReady: "Ready to submit",
  cBlocked: "{count} blockers to fix",
  cNotRun: "Not checked yet",
  cBlockers: "Blockers",
  cWarnings: "Warnings",
  cPassedN: "Passed checks ({count})",
  cFixFirst: "Fix first",
  cPassed: "Passed",
  cAccepted: "Accepted risks ({count})",
  gFunnel: "Store funnel",
  gPts: "points vs the {count} days before",
  gPts_one: "points vs the day before",
  rvOpen: "Unanswered",
} satisfies NamespaceTexts;
