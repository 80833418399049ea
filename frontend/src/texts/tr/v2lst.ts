import type { NamespaceTexts } from "../dictionaries";

export default {
  preview: "Ma\u011faza \u00f6nizlemesi",
  noSub: "Hen\u00fcz alt ba\u015fl\u0131k yok",
  noDesc: "Hen\u00fcz a\u00e7\u0131klama yok",
  more: "devam\u0131",
  ready: "Haz\u0131r",
  toFix: "{count} d\u00fczeltilecek",
  issues: "{count} sorun",
  issues_one: "1 sorun",
} satisfies NamespaceTexts;
