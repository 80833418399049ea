import type { NamespaceTexts } from "../namespace_texts";

export default {
  releaseTitle: "{name}: store state changed",
  releaseBody: "{store} {version}: {phase}",
  rejectedTitle: "{name}: rejected by {store}",
  rejectedBody: "Version {version} was rejected.",
  approvedTitle: "{name}: approved",
  approvedBody: "{store} {version} passed review and is ready for release.",
  liveTitle: "{name}: live",
  liveBody: "{store} {version} is live.",
  haltedTitle: "{name}: rollout halted",
  haltedBody: "{store} {version} was halted.",
  lowTitle: "{name}: {count} new low ratings",
  lowTitle_one: "{name}: a new low rating",
  crashTitle: "{name}: over the Play threshold",
} satisfies NamespaceTexts;
