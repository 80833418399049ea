import type { NamespaceTexts } from "../namespace_texts";

export default {
  storeOnly: "Yalnızca mağazada",
  storeOnlyHint: "Bir mağaza hesabında, yerel proje yok (bu bilgisayarda uygulama klasörü yok): yalnızca mağaza verisi (salt okunur)",
} satisfies NamespaceTexts;
