import type { NamespaceTexts } from "../dictionaries";

export default {
  title: "Komut paleti",
  button: "Ara veya git",
} satisfies NamespaceTexts;
