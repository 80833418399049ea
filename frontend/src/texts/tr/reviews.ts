import type { NamespaceTexts } from "../dictionaries";

export default {
  starsAria: "5 üzerinden {count} yıldız",
  starsAria_one: "5 üzerinden {count} yıldız",
} satisfies NamespaceTexts;
