import type { NamespaceTexts } from "../dictionaries";

export default {
  profile: "Profil",
  fastlane: "fastlane'den içe aktar",
  fastlaneHint: "fastlane kurulumu olan bir klasör seçin: ferroquill içe aktarma planını bir sistem penceresinde gösterir, sonra dosyalarını fastlane'in yanına yazar (hiçbir dosyanın üzerine yazmaz)",
  startedDetail: "Şablonlar yazıldı. Sırada ferroquill.config.ts ve mağaza dosyalarını düzenlemek var.",
  importedDetail: "Yapılandırma, mağaza metni dosyaları ve ekran görüntüsü çerçeveleri yazıldı. Sırada: yer tutucuları değiştirin, sonra Denetimler.",
} satisfies NamespaceTexts;
