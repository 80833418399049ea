import type { NamespaceTexts } from "../namespace_texts";

export default {
  keys: "Map a store account to this app in App folders, or add the key in Studios & accounts.",
  permission: "The key works but lacks a permission: Studios & accounts > Test shows the fix.",
  config: "Set that value in ferroquill.config.ts (the Checks tab lists what is missing).",
  renders: "Render the screenshots first: Store art > Render.",
  ffmpeg: "Download ffmpeg on the Dependencies screen (one click, checked by hash).",
  chrome: "Download Chrome for Testing on the Dependencies screen.",
  snapshot: "Take a snapshot first: Growth > Take a snapshot.",
  bucket:
    "Set play.reportsBucket in the config (Play Console > Download reports > Statistics > Copy Cloud Storage URI).",
  analyticsSetup:
    "Start the App Store reports once: Growth > Start App Store reports (Admin key); data comes 1-2 days later.",
  version: "Create the version first: Listings > Push App Store version and text.",
  fastlane: "Pick the folder that contains fastlane/ (or ios/fastlane, android/fastlane).",
  priceSheet: "Write the sheet first: Prices > Write store/prices.csv, or pick a CSV.",
  pricePoint: "App Store prices must be one of Apple's price points: export with equalized prices to see them.",
  network: "Check the internet connection and try again.",
  confirm: "This step needs your confirmation in the dialog; run it again and press the button.",
  git: "The app folder must be a git repository with history (analytics compare reads git log).",
} satisfies NamespaceTexts;
