import type { NamespaceTexts } from "../namespace_texts";

export default {
  notReadTitle: "Release state is not read yet",
  notReadText: "The timeline shows each version on both stores: build, TestFlight or internal testing, review, live and the rollout share. Read the stores once to fill it.",
  noAccounts: "Tip: map store accounts to this app in App folders first.",
  storeUnreadable: "{store} could not be read, so its lane shows as unknown: {error}",
  storeStale: "Couldn't refresh {store}: showing the read from {when}. {error}",
  noVersions: "No versions on the stores yet",
  noVersionsText: "When the first build is uploaded it shows here.",
  history: "Versions on the stores",
  historySub: "Read {when}",
  ownerNote: "Submitting, resubmitting and the production release are your decision: each shows its plan first, then a system dialog, and runs only after you press its button there. Releasing an approved App Store version (manual release) stays in App Store Connect.",
} satisfies NamespaceTexts;
