import type { NamespaceTexts } from "../namespace_texts";

export default {
  version: "Sürüm",
  stages: "{store} aşamaları",
  ofUsers: "kullanıcı bu sürümü alıyor",
  versions: "{count} sürüm",
  ready: "Hazır",
  blocked: "Engel var",
  todo: "Yapılacak",
  attention: "Denetleyin",
  readyCount: "{total} adımdan {done} tanesi hazır",
  steps: "Adımlar",
  stepRead: "Mağaza durumu",
  stepNoOpen: "İncelemede başka bir şey yok",
  stepBuild: "Derlemeyi seç",
  stepVersion: "Gönderilecek sürüm",
  stepSend: "Üretime gönder",
  stepCode: "versionCode seç",
  tfGroups: "Beta grupları",
  tfInGroups: "{count} grupta",
  tfSplit: "{internal} dahili · {external} harici",
  tfUsable: "Test edilmeye hazır",
} satisfies NamespaceTexts;
