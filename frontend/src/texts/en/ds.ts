import type { NamespaceTexts } from "../namespace_texts";

export default {
  functionality: "App functionality",
  analytics: "Analytics",
  communications: "Developer communications",
  fraud: "Fraud prevention, security",
  advertising: "Advertising or marketing",
  personalization: "Personalization",
  account: "Account management",
} satisfies NamespaceTexts;
