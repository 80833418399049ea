import type { NamespaceTexts } from "../dictionaries";

export default {
  profile: "Profile",
  fastlane: "Import from fastlane",
  fastlaneHint: "Pick a folder with a fastlane setup: ferroquill shows the import plan in a system dialog, then writes its files next to fastlane (never overwrites)",
  startedDetail: "Templates written. Edit ferroquill.config.ts and the store files next.",
  importedDetail: "Config, listing files and screenshot frames written. Next: replace the placeholders, then Checks.",
} satisfies NamespaceTexts;
