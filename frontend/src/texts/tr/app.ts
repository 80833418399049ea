import type { NamespaceTexts } from "../dictionaries";

export default {
  notOnStore: "Bu mağazada yok",
  notSetUp: "kurulu değil",
  unignore: "Yok saymayı bırak",
  ignoreSide: "{store} tarafını yok say",
  unignoreSide: "{store} tarafını yok saymayı bırak",
  unpair: "Eşleştirmeyi kaldır",
  pairWith: "Şununla eşleştir",
  pairWithName: "{name} uygulamasını şununla eşleştir",
} satisfies NamespaceTexts;
