import type { NamespaceTexts } from "../dictionaries";

export default {
  hStartup: "Açılış süresi",
  hStartupSub: "App Store tanılamaları · sürüm {version}",
  aiSheet: "Mağaza bilgileri",
  aiOpen: "Açık sorular",
  aiNone: "Yok",
  cScore: "Hazırlık",
  cScoreSub: "{total} denetimden {ok} tanesi geçiyor",
  cReady: "Gönderime hazır",
  cBlocked: "Düzeltilecek {count} engel",
  cNotRun: "Henüz denetlenmedi",
  cBlockers: "Engeller",
  cWarnings: "Uyarılar",
  cPassedN: "Geçen denetimler ({count})",
  cFixFirst: "Önce bunları düzeltin",
  cPassed: "Geçenler",
  cAccepted: "Kabul edilen riskler ({count})",
  gFunnel: "Mağaza hunisi",
  gPts: "önceki {count} güne göre puan",
  gPts_one: "önceki güne göre puan",
  rvOpen: "Yanıtsız",
} satisfies NamespaceTexts;
