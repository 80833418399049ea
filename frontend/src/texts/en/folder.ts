import type { NamespaceTexts } from "../namespace_texts";

export default {
  missingShort: "Folder not found",
  missing: "Folder not found.",
  missingText: "ferroquill cannot find this app folder at {path}. It may have been moved, renamed or deleted. Locate it to keep its accounts and saved reads, or remove it from the list (no files are touched).",
  locate: "Locate…",
  locateHint: "Pick the folder that now holds this app's ferroquill.config.ts",
  located: "{name} found",
  locateFailed: "Could not use that folder",
  remove: "Remove from list",
  removed: "{name} removed from the list",
} satisfies NamespaceTexts;
