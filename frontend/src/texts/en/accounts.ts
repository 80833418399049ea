import type { NamespaceTexts } from "../namespace_texts";

export default {
  leadStudios: "Studios group your store accounts: Google Play service accounts and App Store Connect team keys. Keys live in ~/.ferroquill, shared with the CLI; apps come in with Import apps.",
  emptyTitle: "No store accounts yet",
  emptyTextStudios: "Add a studio, then its Google Play service account and App Store Connect keys. Import apps then lists every app those keys can see.",
  playSubMany: "Service account JSON key. One service account can be invited to several Play developer accounts: it sees all their apps.",
  appleSubMany: "One API key per team (company or individual): key id, issuer id and the .p8 file.",
  appleSub: "Team API key (.p8) from Users and Access, Integrations",
  label: "Name",
  playPlaceholder: "Studio Play account",
  applePlaceholder: "Studio App Store key",
  playHow: "A service account with access to your apps in Play Console (Users and permissions).",
  keyId: "Key ID",
  issuerId: "Issuer ID",
  choosePlay: "Choose the JSON key",
  chooseApple: "Choose the .p8 key",
  saved: "\"{label}\" saved",
  savedDetail: "The key is in a credential profile in ~/.ferroquill (the CLI uses it too).",
  safetyStudios: "Keys are read once from the file you pick, stored in ~/.ferroquill (readable only by you, shared with the ferroquill CLI) and never shown again. ferroquill gets one account's key in memory for one call. Studio names, labels and app lists stay on this computer.",
  safety: "Keys are read once from the file you pick and kept in ~/.ferroquill, readable only by you and shared with the ferroquill CLI. They are never shown again.",
  remove: "Remove",
} satisfies NamespaceTexts;
