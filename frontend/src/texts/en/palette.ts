import type { NamespaceTexts } from "../dictionaries";

export default {
  title: "Command palette",
  button: "Search or jump to",
} satisfies NamespaceTexts;
