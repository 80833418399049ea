import type { NamespaceTexts } from "../dictionaries";

export default {
  workspace: "Çalışma alanı",
  depsFound: "Bulunan araçlar",
  depsNeeds: "İlgilenilmesi gereken",
  depsInApp: "Uygulama verisinde",
  depsInAppSub: "Bu uygulamanın indirdikleri",
  needs: "{version} gerekli",
} satisfies NamespaceTexts;
