import type { NamespaceTexts } from "../namespace_texts";

export default {
  lead: "Deneme çalıştırması: henüz hiçbir şey değişmedi. Devam ettiğinizde onay penceresi açılır; deneme bir kez daha çalıştırılır, ardından değişiklik uygulanır.",
  more: "… {count} satır daha",
  nothing: "Deneme çalıştırması hiçbir değişiklik bildirmiyor.",
  continue: "Onaya geç",
} satisfies NamespaceTexts;
