import type { NamespaceTexts } from "../namespace_texts";

export default {
  running: "Çalışıyor",
  done: "Bitti",
  failed: "Başarısız",
  applied: "Onayınızdan sonra uygulandı",
  cancelled: "Pencerede vazgeçildi: hiçbir şey yazılmadı",
  dryFailed: "Deneme çalıştırması başarısız oldu: hiçbir şey yazılmadı",
} satisfies NamespaceTexts;
