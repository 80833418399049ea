import type { NamespaceTexts } from "../dictionaries";

export default {
  workspace: "Çalışma alanı",
  depsFound: "Bulunan araçlar",
  depsNeeds: "İlgi bekleyen",
  depsInApp: "Uygulama verisinde",
  depsInAppSub: "Bu uygulamanın indirdikleri",
  needs: "{version} gerekli",
} satisfies NamespaceTexts;
