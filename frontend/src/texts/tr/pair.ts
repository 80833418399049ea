import type { NamespaceTexts } from "../namespace_texts";

export default {
  folder: "Uygulama klasöründen",
  manual: "Elle eşleştirildi",
  id: "Eşleştirildi: bundle kimliği ve paket adı aynı",
  close: "Eşleştirildi: kimlikler birbirine yakın",
  name: "Eşleştirildi: adlar aynı",
  single: "Yalnızca tek mağazada",
} satisfies NamespaceTexts;
