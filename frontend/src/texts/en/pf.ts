import type { NamespaceTexts } from "../dictionaries";

export default {
  next: "next",
  ctaFix: "Fix {count} blockers",
  ctaFix_one: "Fix {count} blocker",
  ctaRollout: "Roll out (now {share})",
  ctaRelease: "Release {version}",
  ctaSubmit: "Submit {version}",
  ctaReview: "Follow review of {version}",
  ctaWarnings: "Look at {count} warnings",
  ctaWarnings_one: "Look at {count} warning",
  ctaUpload: "Upload a build",
  ctaOpen: "Open releases",
  noShots: "No screenshots in the app folder yet",
  noShotsStore: "Store only: no app folder with screenshots",
  crash: "Crash rate",
} satisfies NamespaceTexts;
