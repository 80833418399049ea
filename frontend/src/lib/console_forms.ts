// The store console forms that have no API: the tool plans, fills or checks them, the publisher
// presses the final button. Tabs and write flows name them by id.
import { local_text, type LocalText } from "./local_text";

export interface ConsoleForm {
  readonly id: string;
  readonly store: "apple" | "play";
  readonly name: LocalText;
  readonly description: LocalText;
}

export const CONSOLE_FORMS: readonly ConsoleForm[] = [
  {
    id: "apple-app-record",
    store: "apple",
    name: { en: "App Store app record", tr: "App Store uygulama kaydı" },
    description: {
      en: "The New App form: platform, name, primary language, bundle ID and SKU.",
      tr: "Yeni Uygulama formu: platform, ad, birincil dil, paket kimliği ve SKU.",
    },
  },
  {
    id: "apple-age-rating",
    store: "apple",
    name: { en: "App Store age rating", tr: "App Store yaş derecelendirmesi" },
    description: {
      en: "The age rating questionnaire of the app's information page.",
      tr: "Uygulama bilgileri sayfasındaki yaş derecelendirmesi anketi.",
    },
  },
  {
    id: "apple-app-privacy",
    store: "apple",
    name: { en: "App Privacy", tr: "Uygulama Gizliliği" },
    description: {
      en: "The data types the app collects, what for, and whether they are linked to the user or used for tracking.",
      tr: "Uygulamanın topladığı veri türleri, amaçları, kullanıcıya bağlanıp bağlanmadıkları ve izleme için kullanılıp kullanılmadıkları.",
    },
  },
  {
    id: "play-app-record",
    store: "play",
    name: { en: "Play app (Create app)", tr: "Play uygulaması (Uygulama oluştur)" },
    description: {
      en: "Create app: name, default language, app or game, free or paid, and the declarations.",
      tr: "Uygulama oluştur: ad, varsayılan dil, uygulama mı oyun mu, ücretsiz mi ücretli mi ve beyanlar.",
    },
  },
  {
    id: "play-content-rating",
    store: "play",
    name: { en: "Play content rating", tr: "Play içerik derecelendirmesi" },
    description: {
      en: "The IARC questionnaire that gives the app its rating in every region.",
      tr: "Uygulamaya her bölgedeki derecesini veren IARC anketi.",
    },
  },
  {
    id: "play-target-audience",
    store: "play",
    name: { en: "Play target audience and content", tr: "Play hedef kitle ve içerik" },
    description: {
      en: "The age groups the app is for and whether it could appeal to children.",
      tr: "Uygulamanın hangi yaş gruplarına yönelik olduğu ve çocukların ilgisini çekip çekmeyeceği.",
    },
  },
  {
    id: "play-production-countries",
    store: "play",
    name: { en: "Production countries", tr: "Üretim ülkeleri" },
    description: {
      en: "The countries and regions where the production track is available.",
      tr: "Üretim kanalının sunulduğu ülkeler ve bölgeler.",
    },
  },
  {
    id: "play-production-release",
    store: "play",
    name: { en: "Send changes for review", tr: "Değişiklikleri incelemeye gönder" },
    description: {
      en: "Sends the prepared production release and the other pending changes to Google Play's review.",
      tr: "Hazırlanan üretim sürümünü ve bekleyen diğer değişiklikleri Google Play incelemesine gönderir.",
    },
  },
  {
    id: "play-games-services",
    store: "play",
    name: { en: "Play Games Services setup", tr: "Play Games Hizmetleri kurulumu" },
    description: {
      en: "The Play Games Services project, its credentials, achievements and leaderboards.",
      tr: "Play Games Hizmetleri projesi, kimlik bilgileri, başarılar ve skor tabloları.",
    },
  },
  {
    id: "play-publish-changes",
    store: "play",
    name: { en: "Publish approved changes", tr: "Onaylanan değişiklikleri yayınla" },
    description: {
      en: "Publishes the changes that passed review while managed publishing holds them, in Publishing overview.",
      tr: "Yönetilen yayınlamanın beklettiği, incelemeden geçmiş değişiklikleri Yayınlama özeti'nden yayınlar.",
    },
  },
];

const UNKNOWN_FORM: LocalText = { en: "Console steps without an API", tr: "API'si olmayan konsol adımları" };

const BY_ID = new Map(CONSOLE_FORMS.map((form) => [form.id, form]));

export function console_form(id: string): ConsoleForm | null {
  return BY_ID.get(id) ?? null;
}

/** A form's name in the page language; a form the table does not know still gets a heading. */
export function console_form_name(id: string): string {
  return local_text(console_form(id)?.name ?? UNKNOWN_FORM);
}

export function console_form_description(id: string): string {
  const form = console_form(id);
  return form ? local_text(form.description) : "";
}
