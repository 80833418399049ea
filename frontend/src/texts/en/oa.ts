import type { NamespaceTexts } from "../namespace_texts";

export default {
  planFailed: "Could not prepare: {what}",
  notSent: "You chose Cancel in the dialog: nothing was sent.",
  dryChanged: "The dry run did not pass this time (the store changed in between?): nothing was sent. Check the plan below.",
  cancelled: "Stopped. What the store already took stays; read the state again before you go on.",
  dryBad: "The dry run stopped",
  plan: "Plan (dry run, nothing sent yet)",
  noOutput: "(the dry run printed nothing)",
  running:
    "Apple can answer \"not ready yet\" for a few minutes after a build is attached. ferroquill then tries again and prints a heartbeat line, for up to 10 minutes.",
  progress: "Progress",
  foot: "Next: a system dialog shows this plan again. Nothing is sent before you press its button.",
  fixFirst: "Fix what the plan names first, then read the state again.",
  stop: "Stop",
  continue: "Continue: {what}",
  working: "Working",
} satisfies NamespaceTexts;
