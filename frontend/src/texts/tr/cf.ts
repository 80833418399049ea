import type { NamespaceTexts } from "../dictionaries";

export default {
  button: "Konsolda doldur",
  hint: "{form} formunu yapılandırmanızdan konsolda doldurun: her alanı siz gözden geçirir, Kaydet'e kendiniz basarsınız",
  dryFailed: "{form} hazırlanamadı",
  panelTitle: "Konsolda doldur: {form}",
  disclaimer:
    "Konsol sayfaları değişir. Bu, yapay zekâ destekli bir işlemdir: tarayıcıda her alanı gözden geçirin ve son düğmeye (Yayınla, Gönder, Kaydet veya Oluştur) kendiniz basın. ferroquill sayfalarda sizin yerinize ilerler, ama hiçbir zaman göndermez ya da yayımlamaz; Uygulama Gizliliği yanıtları siz Yayınla'ya basana kadar taslak olarak kalır.",
  notOpened: "Pencerede Vazgeç'i seçtiniz: tarayıcı açılmadı.",
  runningText:
    "Tarayıcı ferroquill'in kendi profiliyle açık (ilk seferde orada kendiniz oturum açın; sonraki çalıştırmalar için saklanır). ferroquill formu açar, alanları doldurur ve yanıtlamanız gerekenleri işaretler. Her alanı gözden geçirin, Kaydet'e kendiniz basın, ardından tarayıcıyı kapatın.",
  doneText: "Tarayıcı kapandı. Doldurulan: {filled}, sizin için işaretlenen: {highlighted}. Yanıtlarınızın kaydedildiğini konsolda doğrulayın.",
  closed: "Tarayıcı kapandı.",
  cancelled: "Durduruldu: tarayıcı kapatıldı.",
  failed: "Tarayıcı çalıştırması durdu",
  fallback: "Sayfa beklendiği gibi görünmediği için ferroquill alanları yalnızca işaretledi. Yanıtları kendiniz girin.",
  answers: "Yapılandırmanızdan {count} yanıt",
  answers_one: "Yapılandırmanızdan 1 yanıt",
  uncertain: "{count} tanesi sizde",
  noAnswers: "Yapılandırmada bu form için yanıt yok: her alan sizin.",
  youAnswer: "Bunu siz yanıtlayın",
  foot: "Tarayıcı açılmadan önce bir sistem penceresi bir kez daha sorar.",
  cancelRun: "Vazgeç: tarayıcıyı kapat",
  open: "Tarayıcıyı aç",
  waiting: "Tarayıcıyı kapatmanız bekleniyor",
  noRecordTitle: "Henüz App Store uygulama kaydı yok",
  noRecordText: "App Store Connect'in uygulama kaydı oluşturan bir API'si yok. ferroquill Yeni Uygulama formunu yapılandırmanızdan doldurur; Oluştur'a siz basarsınız, sonra Apple kimliğini apple.appId alanına yazarsınız.",
} satisfies NamespaceTexts;
