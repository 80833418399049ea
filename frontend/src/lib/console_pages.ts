// The store console pages the page links to, by id. A label is the page's place in the console's
// own menus, so a reader can find it by hand when a console moves it.
import type { LocalText } from "./local_text";

/** App Store Connect pages are per team ("account") or per app; Play Console pages per developer or per app. */
export type ConsoleScope = "account" | "app" | "developer";

export interface ConsolePage {
  readonly id: string;
  readonly store: "apple" | "play";
  readonly scope: ConsoleScope;
  /** App Store Connect: a path from the root (app pages after "/apps/<id>"); Play Console: a relative path. */
  readonly path: string;
  readonly label: LocalText;
}

type Row = readonly [id: string, scope: ConsoleScope, path: string, en: string, tr: string];

const ASC = "App Store Connect";
const PLAY = "Play Console";

const APPLE_ROWS: readonly Row[] = [
  ["asc.apps", "account", "/apps", `${ASC} > Apps`, `${ASC} > Uygulamalar`],
  ["asc.new-app", "account", "/apps", `${ASC} > Apps > New App`, `${ASC} > Uygulamalar > Yeni Uygulama`],
  [
    "asc.app-info",
    "app",
    "/distribution/info",
    `${ASC} > Distribution > General > App Information`,
    `${ASC} > Dağıtım > Genel > Uygulama Bilgileri`,
  ],
  [
    "asc.age-rating",
    "app",
    "/distribution/info",
    `${ASC} > Distribution > App Information > Age Rating`,
    `${ASC} > Dağıtım > Uygulama Bilgileri > Yaş Derecelendirmesi`,
  ],
  [
    "asc.encryption",
    "app",
    "/distribution/info",
    `${ASC} > Distribution > App Information > App Encryption Documentation`,
    `${ASC} > Dağıtım > Uygulama Bilgileri > Uygulama Şifreleme Belgeleri`,
  ],
  [
    "asc.app-privacy",
    "app",
    "/distribution/privacy",
    `${ASC} > Distribution > General > App Privacy`,
    `${ASC} > Dağıtım > Genel > Uygulama Gizliliği`,
  ],
  [
    "asc.pricing",
    "app",
    "/distribution/pricing",
    `${ASC} > Distribution > General > Pricing and Availability`,
    `${ASC} > Dağıtım > Genel > Fiyatlandırma ve Bulunabilirlik`,
  ],
  [
    "asc.version",
    "app",
    "/distribution/ios/version/inflight",
    `${ASC} > Distribution > iOS App > Version`,
    `${ASC} > Dağıtım > iOS Uygulaması > Sürüm`,
  ],
  [
    "asc.app-review",
    "app",
    "/distribution/reviewsubmissions",
    `${ASC} > Distribution > General > App Review`,
    `${ASC} > Dağıtım > Genel > Uygulama İncelemesi`,
  ],
  ["asc.testflight", "app", "/testflight/ios", `${ASC} > TestFlight > iOS Builds`, `${ASC} > TestFlight > iOS Derlemeleri`],
  [
    "asc.iaps",
    "app",
    "/distribution/iaps",
    `${ASC} > Distribution > Monetization > In-App Purchases`,
    `${ASC} > Dağıtım > Para Kazanma > Uygulama İçi Satın Almalar`,
  ],
  [
    "asc.subscriptions",
    "app",
    "/distribution/subscriptions",
    `${ASC} > Distribution > Monetization > Subscriptions`,
    `${ASC} > Dağıtım > Para Kazanma > Abonelikler`,
  ],
  [
    "asc.ppo",
    "app",
    "/distribution/product-page-optimization",
    `${ASC} > Distribution > Growth and Marketing > Product Page Optimization`,
    `${ASC} > Dağıtım > Büyüme ve Pazarlama > Ürün Sayfası Optimizasyonu`,
  ],
  [
    "asc.payments",
    "account",
    "/itc/payments_and_financial_reports",
    `${ASC} > Payments and Financial Reports`,
    `${ASC} > Ödemeler ve Finansal Raporlar`,
  ],
  ["asc.agreements", "account", "/business", `${ASC} > Business > Agreements`, `${ASC} > İşletme > Sözleşmeler`],
  ["asc.users", "account", "/access/users", `${ASC} > Users and Access > People`, `${ASC} > Kullanıcılar ve Erişim > Kişiler`],
  [
    "asc.keys",
    "account",
    "/access/integrations/api",
    `${ASC} > Users and Access > Integrations > App Store Connect API`,
    `${ASC} > Kullanıcılar ve Erişim > Entegrasyonlar > App Store Connect API`,
  ],
];

const POLICY = "Monitor and improve > Policy and programs > App content";
const POLICY_TR = "İzleme ve iyileştirme > Politika ve programlar > Uygulama içeriği";
const TESTING = "Test and release";
const TESTING_TR = "Test ve yayın";
const PRESENCE = "Grow users > Store presence";
const PRESENCE_TR = "Kullanıcı kazanma > Mağazadaki varlık";
const MONETIZE = "Monetize with Play > Products";
const MONETIZE_TR = "Play ile para kazanma > Ürünler";

const PLAY_ROWS: readonly Row[] = [
  ["play.dashboard", "app", "app-dashboard", `${PLAY} > Dashboard`, `${PLAY} > Kontrol paneli`],
  ["play.app-content", "app", "app-content", `${PLAY} > ${POLICY}`, `${PLAY} > ${POLICY_TR}`],
  [
    "play.data-safety",
    "app",
    "app-content/data-privacy-security",
    `${PLAY} > ${POLICY} > Data safety`,
    `${PLAY} > ${POLICY_TR} > Veri güvenliği`,
  ],
  [
    "play.content-rating",
    "app",
    "app-content/content-rating",
    `${PLAY} > ${POLICY} > Content rating`,
    `${PLAY} > ${POLICY_TR} > İçerik derecelendirmesi`,
  ],
  [
    "play.target-audience",
    "app",
    "app-content/target-audience-content",
    `${PLAY} > ${POLICY} > Target audience and content`,
    `${PLAY} > ${POLICY_TR} > Hedef kitle ve içerik`,
  ],
  ["play.ads", "app", "app-content/ads", `${PLAY} > ${POLICY} > Ads`, `${PLAY} > ${POLICY_TR} > Reklamlar`],
  [
    "play.app-access",
    "app",
    "app-content/testing-credentials",
    `${PLAY} > ${POLICY} > App access`,
    `${PLAY} > ${POLICY_TR} > Uygulama erişimi`,
  ],
  [
    "play.foreground-service",
    "app",
    "app-content/foreground-services",
    `${PLAY} > ${POLICY} > Foreground service permissions`,
    `${PLAY} > ${POLICY_TR} > Ön plan hizmeti izinleri`,
  ],
  [
    "play.sensitive-permissions",
    "app",
    "app-content/permission-declarations",
    `${PLAY} > ${POLICY} > Sensitive app permissions`,
    `${PLAY} > ${POLICY_TR} > Hassas uygulama izinleri`,
  ],
  [
    "play.health-apps",
    "app",
    "app-content/health-apps",
    `${PLAY} > ${POLICY} > Health apps`,
    `${PLAY} > ${POLICY_TR} > Sağlık uygulamaları`,
  ],
  [
    "play.full-screen-intent",
    "app",
    "app-content/full-screen-intent",
    `${PLAY} > ${POLICY} > Full-screen intent`,
    `${PLAY} > ${POLICY_TR} > Tam ekran intent`,
  ],
  [
    "play.store-listing",
    "app",
    "main-store-listing",
    `${PLAY} > ${PRESENCE} > Main store listing`,
    `${PLAY} > ${PRESENCE_TR} > Ana mağaza girişi`,
  ],
  [
    "play.store-settings",
    "app",
    "store-settings",
    `${PLAY} > ${PRESENCE} > Store settings`,
    `${PLAY} > ${PRESENCE_TR} > Mağaza ayarları`,
  ],
  [
    "play.listing-experiments",
    "app",
    "store-listing-experiments",
    `${PLAY} > ${PRESENCE} > Store listing experiments`,
    `${PLAY} > ${PRESENCE_TR} > Mağaza girişi denemeleri`,
  ],
  [
    "play.releases",
    "app",
    "releases/overview",
    `${PLAY} > ${TESTING} > Latest releases and bundles`,
    `${PLAY} > ${TESTING_TR} > En son sürümler ve paketler`,
  ],
  ["play.production", "app", "tracks/production", `${PLAY} > ${TESTING} > Production`, `${PLAY} > ${TESTING_TR} > Üretim`],
  [
    "play.internal-testing",
    "app",
    "tracks/internal-testing",
    `${PLAY} > ${TESTING} > Testing > Internal testing`,
    `${PLAY} > ${TESTING_TR} > Test > Dahili test`,
  ],
  ["play.publishing", "app", "publishing", `${PLAY} > Publishing overview`, `${PLAY} > Yayınlama özeti`],
  [
    "play.app-signing",
    "app",
    "keymanagement",
    `${PLAY} > ${TESTING} > App integrity > App signing`,
    `${PLAY} > ${TESTING_TR} > Uygulama bütünlüğü > Uygulama imzalama`,
  ],
  [
    "play.games-services",
    "app",
    "play-games-services/setup",
    `${PLAY} > Grow users > Play Games Services > Setup and management`,
    `${PLAY} > Kullanıcı kazanma > Play Games Hizmetleri > Kurulum ve yönetim`,
  ],
  [
    "play.bundle-explorer",
    "app",
    "bundle-explorer",
    `${PLAY} > ${TESTING} > App bundle explorer`,
    `${PLAY} > ${TESTING_TR} > App Bundle gezgini`,
  ],
  [
    "play.products",
    "app",
    "managed-products",
    `${PLAY} > ${MONETIZE} > One-time products`,
    `${PLAY} > ${MONETIZE_TR} > Tek seferlik ürünler`,
  ],
  [
    "play.subscriptions",
    "app",
    "subscriptions",
    `${PLAY} > ${MONETIZE} > Subscriptions`,
    `${PLAY} > ${MONETIZE_TR} > Abonelikler`,
  ],
  [
    "play.promo-codes",
    "app",
    "promo-codes",
    `${PLAY} > Monetize with Play > Promo codes`,
    `${PLAY} > Play ile para kazanma > Promosyon kodları`,
  ],
  [
    "play.vitals",
    "app",
    "vitals/crashes",
    `${PLAY} > Monitor and improve > Android vitals > Crashes and ANRs`,
    `${PLAY} > İzleme ve iyileştirme > Android vitals > Çökmeler ve ANR'ler`,
  ],
  [
    "play.policy-status",
    "app",
    "policy-status",
    `${PLAY} > Monitor and improve > Policy and programs > Policy status`,
    `${PLAY} > İzleme ve iyileştirme > Politika ve programlar > Politika durumu`,
  ],
  [
    "play.pre-registration",
    "app",
    "pre-registration",
    `${PLAY} > ${PRESENCE} > Pre-registration`,
    `${PLAY} > ${PRESENCE_TR} > Ön kayıt`,
  ],
  ["play.app-list", "developer", "app-list", `${PLAY} > Home > All apps`, `${PLAY} > Ana sayfa > Tüm uygulamalar`],
  ["play.create-app", "developer", "create-new-app", `${PLAY} > Home > Create app`, `${PLAY} > Ana sayfa > Uygulama oluştur`],
  [
    "play.reports-statistics",
    "app",
    "statistics",
    `${PLAY} > Monitor and improve > Statistics`,
    `${PLAY} > İzleme ve iyileştirme > İstatistikler`,
  ],
  [
    "play.reports-financial",
    "developer",
    "download-reports/financial",
    `${PLAY} > Download reports > Financial`,
    `${PLAY} > Raporları indir > Finansal`,
  ],
  [
    "play.users",
    "developer",
    "users-and-permissions",
    `${PLAY} > Users and permissions`,
    `${PLAY} > Kullanıcılar ve izinler`,
  ],
  ["play.api-access", "developer", "api-access", `${PLAY} > Setup > API access`, `${PLAY} > Kurulum > API erişimi`],
  [
    "play.internal-sharing",
    "developer",
    "internal-app-sharing",
    `${PLAY} > Setup > Internal app sharing`,
    `${PLAY} > Kurulum > Dahili uygulama paylaşımı`,
  ],
];

const page = (store: ConsolePage["store"]) =>
  ([id, scope, path, en, tr]: Row): ConsolePage => ({ id, store, scope, path, label: { en, tr } });

export const CONSOLE_PAGES: readonly ConsolePage[] = [...APPLE_ROWS.map(page("apple")), ...PLAY_ROWS.map(page("play"))];

const BY_ID = new Map(CONSOLE_PAGES.map((row) => [row.id, row]));

export function console_page(id: string): ConsolePage | null {
  return BY_ID.get(id) ?? null;
}
