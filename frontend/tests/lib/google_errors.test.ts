import { afterEach, describe, expect, it } from "vitest";
import {
  activation_url,
  classify_google_error,
  explain_google_error,
  explain_google_error_page_text,
  google_error_page_text,
  type GoogleError,
} from "../../src/lib/google_errors";
import { set_page_language, type Language } from "../../src/texts/page_text";

afterEach(() => set_page_language("en"));

const LIBRARY = "https://console.cloud.google.com/apis/library/";
const USERS = "https://play.google.com/console/developers/users-and-permissions";

// Shaped like the answer Google sends for a turned-off API, as the tool passes it on.
const REPORTING_OFF =
  "GET https://playdeveloperreporting.googleapis.com/v1beta1/apps/com.demo.star/crashRateMetricSet -> 403 " +
  JSON.stringify({
    error: {
      code: 403,
      message:
        "Google Play Developer Reporting API has not been used in project 123456789012 before or it is disabled.",
      status: "PERMISSION_DENIED",
      details: [
        {
          "@type": "type.googleapis.com/google.rpc.ErrorInfo",
          reason: "SERVICE_DISABLED",
          metadata: {
            service: "playdeveloperreporting.googleapis.com",
            consumer: "projects/my-proj-1",
            serviceTitle: "Google Play Developer Reporting API",
          },
        },
      ],
    },
  });

const api_disabled = (service: string, serviceTitle: string, projectId: string | null): GoogleError => ({
  kind: "api-disabled",
  service,
  serviceTitle,
  projectId,
  activationUrl: `${LIBRARY}${service}${projectId === null ? "" : `?project=${projectId}`}`,
});

describe("classify_google_error", () => {
  it.each<[string, string, string | undefined, GoogleError | null]>([
    [
      "Google's answer names service, project and title",
      REPORTING_OFF,
      undefined,
      api_disabled("playdeveloperreporting.googleapis.com", "Google Play Developer Reporting API", "my-proj-1"),
    ],
    [
      "a console link names the service, the sentence the project",
      "Google Play Android Developer API has not been used in project 987 before or it is disabled. Enable it by " +
        "visiting https://console.developers.google.com/apis/api/androidpublisher.googleapis.com/overview?project=987",
      undefined,
      api_disabled("androidpublisher.googleapis.com", "Google Play Android Developer API", "987"),
    ],
    [
      "the title before the words of Google's message",
      'failed: {"error": {"code": 403, "message": "Google Cloud Storage JSON API has not been used in project 55 ' +
        'before", "link": "https://console.cloud.google.com/apis/api/storage-api.googleapis.com"}}',
      undefined,
      api_disabled("storage-api.googleapis.com", "Google Cloud Storage JSON API", "55"),
    ],
    [
      "our own explanation read again",
      "Crash and ANR data needs the Google Play Developer Reporting API turned on in Google Cloud project my-proj.",
      undefined,
      api_disabled("playdeveloperreporting.googleapis.com", "Google Play Developer Reporting API", "my-proj"),
    ],
    [
      "a library link with a project query",
      "accessNotConfigured: see https://console.cloud.google.com/apis/library/gamesconfiguration.googleapis.com?project=Games-Proj",
      undefined,
      api_disabled("gamesconfiguration.googleapis.com", "Google Play Game Services Publishing API", "Games-Proj"),
    ],
    [
      "a bare service name, after the record type that is no API",
      '{"@type": "type.googleapis.com/google.rpc.ErrorInfo", "reason": "SERVICE_DISABLED"} androidpublisher.googleapis.com',
      undefined,
      api_disabled("androidpublisher.googleapis.com", "Google Play Android Developer API", null),
    ],
    [
      "no service and no project",
      "reason: service_disabled",
      undefined,
      api_disabled("playdeveloperreporting.googleapis.com", "Google Play Developer Reporting API", null),
    ],
    [
      "a service title with escapes and runs of blanks",
      '{"reason": "SERVICE_DISABLED", "serviceTitle": "Google Play\\u0020Android   Developer\\nAPI "}',
      undefined,
      api_disabled("playdeveloperreporting.googleapis.com", "Google Play Android Developer API", null),
    ],
    ["a turned-off API wins over the quota code", "SERVICE_DISABLED -> 429", undefined, api_disabled("playdeveloperreporting.googleapis.com", "Google Play Developer Reporting API", null)],
    ["the status 429 alone", "POST https://x -> 429 Too Many Requests", undefined, { kind: "quota", serviceTitle: null }],
    [
      "a quota error naming its service",
      '{"status": "RESOURCE_EXHAUSTED", "service": "androidpublisher.googleapis.com"}',
      undefined,
      { kind: "quota", serviceTitle: "Google Play Android Developer API" },
    ],
    ["quota words in any case", "Quota Exceeded for quota metric 'Queries'", undefined, { kind: "quota", serviceTitle: null }],
    ["a longer number is no status", "read -> 4290 bytes", undefined, null],
    ["a refused key", '{"error": "invalid_grant", "error_description": "Invalid JWT Signature."}', undefined, { kind: "auth-revoked" }],
    ["the status 401", "GET https://x -> 401", undefined, { kind: "auth-revoked" }],
    [
      "no access names the package of the path",
      "GET https://androidpublisher.googleapis.com/androidpublisher/v3/applications/com.demo.star_run/edits -> 403 " +
        "The caller does not have permission",
      undefined,
      { kind: "no-app-access", app: "com.demo.star_run", usersUrl: USERS },
    ],
    [
      "no access names the app the caller gives",
      "/applications/com.demo.star/edits -> 403 caller does not have permission",
      "Star Run",
      { kind: "no-app-access", app: "Star Run", usersUrl: USERS },
    ],
    [
      "no access with the status as a JSON code and no package",
      '{"error": {"code": 403, "message": "The caller does not have permission", "status": "PERMISSION_DENIED"}}',
      undefined,
      { kind: "no-app-access", app: null, usersUrl: USERS },
    ],
    [
      "a path name without a dot is no package",
      "/apps/starrun/reviews -> 403 PERMISSION_DENIED",
      undefined,
      { kind: "no-app-access", app: null, usersUrl: USERS },
    ],
    ["the status 403 alone", "GET https://x -> 403 Forbidden", undefined, null],
    ["permission words without 403", "PERMISSION_DENIED", undefined, null],
    ["another error", "ENOTFOUND play.googleapis.com", undefined, null],
    ["no text", "", undefined, null],
  ])("%s", (_case, text, app, expected) => {
    expect(classify_google_error(text, { app })).toEqual(expected);
  });

  it("stops the service name at the end of the console link's path", () => {
    expect(classify_google_error("SERVICE_DISABLED apis/library/a.b?x=1#frag in project p-1")).toMatchObject({
      service: "a.b",
      activationUrl: `${LIBRARY}a.b?project=p-1`,
    });
  });
});

describe("activation_url", () => {
  it("encodes the service and project so neither can leave the console's library page", () => {
    expect(activation_url("a/../b?x=1#y", "p&q=1")).toBe(`${LIBRARY}a%2F..%2Fb%3Fx%3D1%23y?project=p%26q%3D1`);
    expect(activation_url("storage-api.googleapis.com", null)).toBe(`${LIBRARY}storage-api.googleapis.com`);
  });
});

const REPORTING = api_disabled("playdeveloperreporting.googleapis.com", "Google Play Developer Reporting API", "p-1");
const STORAGE = api_disabled("storage.googleapis.com", "Cloud Storage API", null);
const GAMES = api_disabled("gamesconfiguration.googleapis.com", "Google Play Game Services Publishing API", "g");
const OTHER = api_disabled("firebase.googleapis.com", "Firebase API", "g");
const NO_ACCESS: GoogleError = { kind: "no-app-access", app: "com.demo.star", usersUrl: USERS };
const NO_ACCESS_UNNAMED: GoogleError = { kind: "no-app-access", app: null, usersUrl: USERS };
const REVOKED: GoogleError = { kind: "auth-revoked" };
const QUOTA: GoogleError = { kind: "quota", serviceTitle: "Google Play Android Developer API" };
const QUOTA_UNNAMED: GoogleError = { kind: "quota", serviceTitle: null };

const EXPLAINED: [GoogleError, boolean, string][] = [
    [REPORTING, false, "Crash and ANR data needs the Google Play Developer Reporting API turned on in Google Cloud project p-1."],
    [REPORTING, true, `Crash and ANR data needs the Google Play Developer Reporting API turned on in Google Cloud project p-1. Turn it on: ${LIBRARY}playdeveloperreporting.googleapis.com?project=p-1`],
    [STORAGE, false, "Play statistics (store listing visitors, installs) needs the Cloud Storage API turned on in Google Cloud project (the service account's project)."],
    [GAMES, false, "Play Games Services leaderboards and achievements (ferroquill play games) needs the Google Play Game Services Publishing API turned on in Google Cloud project g."],
    [OTHER, false, "This read needs the Firebase API turned on in Google Cloud project g."],
    [NO_ACCESS, false, "The service account has no access to com.demo.star in Play Console: add it under Users and permissions (invite the service account, give it access to com.demo.star)."],
    [NO_ACCESS_UNNAMED, true, `The service account has no access to this app in Play Console: add it under Users and permissions (invite the service account, give it access to the app). ${USERS}`],
    [REVOKED, true, "Google refused the service account key: it was revoked, deleted or has expired. Add a new JSON key (Google Cloud > IAM & Admin > Service accounts > Keys) and set it again."],
    [QUOTA, false, "The Google Play Android Developer API quota is used up for now: try again later (quotas reset per minute and per day)."],
    [QUOTA_UNNAMED, false, "The Google API quota is used up for now: try again later (quotas reset per minute and per day)."],
];

describe("explain_google_error", () => {
  it.each(EXPLAINED)("%j with the link %s", (error, withUrl, expected) => {
    expect(explain_google_error(error, { withUrl })).toBe(expected);
  });

  // The fix hints match its English words, so a Turkish page must not turn it Turkish.
  it.each(EXPLAINED)("stays English in a Turkish page: %j", (error, withUrl, expected) => {
    set_page_language("tr");
    expect(explain_google_error(error, { withUrl })).toBe(expected);
  });
});

describe("explain_google_error_page_text", () => {
  const without_link = EXPLAINED.filter(([, withUrl]) => !withUrl);

  it.each(without_link)("is the English explanation to the letter in an English page: %j", (error, _withUrl, expected) => {
    expect(explain_google_error_page_text(error)).toBe(expected);
  });

  it.each(without_link)("is Turkish in a Turkish page: %j", (error, _withUrl, english) => {
    set_page_language("tr");
    const turkish = explain_google_error_page_text(error);
    expect(turkish).not.toBe(english);
    // Names that are not words (the API, the project, the app) pass through untouched.
    for (const name of ["Google Play Developer Reporting API", "p-1", "com.demo.star", "Firebase API"]) {
      if (english.includes(name)) expect(turkish).toContain(name);
    }
  });

  it.each<[GoogleError, string]>([
    [REPORTING, "Çökme ve ANR verileri için Google Play Developer Reporting API Google Cloud projesinde açık olmalı: p-1."],
    [STORAGE, "Play istatistikleri (mağaza sayfası ziyaretçileri, yüklemeler) için Cloud Storage API Google Cloud projesinde açık olmalı: (hizmet hesabının projesi)."],
    [NO_ACCESS_UNNAMED, "Hizmet hesabı Play Console'da şuna erişemiyor: bu uygulama. Kullanıcılar ve izinler bölümüne ekleyin (hizmet hesabını davet edip uygulama için erişim verin)."],
    [QUOTA_UNNAMED, "Google API kotası şimdilik doldu: daha sonra yeniden deneyin (kotalar dakikalık ve günlük olarak sıfırlanır)."],
  ])("reads in Turkish: %j", (error, expected) => {
    set_page_language("tr");
    expect(explain_google_error_page_text(error)).toBe(expected);
  });
});

describe("google_error_page_text", () => {
  it.each<[Language, GoogleError, string]>([
    ["en", REPORTING, "Crash and ANR data needs the Google Play Developer Reporting API turned on in Google Cloud project p-1."],
    ["en", STORAGE, "Play statistics needs the Cloud Storage API turned on in Google Cloud project (the service account's project)."],
    ["en", GAMES, "This read needs the Google Play Game Services Publishing API turned on in Google Cloud project g."],
    ["en", api_disabled("androidpublisher.googleapis.com", "Google Play Android Developer API", "p"), "Reading the app on Google Play needs the Google Play Android Developer API turned on in Google Cloud project p."],
    ["en", NO_ACCESS_UNNAMED, "The service account has no access to this app in Play Console: add it under Users and permissions."],
    ["en", REVOKED, "Google refused the service account key: it was revoked, deleted or has expired. Add a new JSON key in Accounts."],
    ["en", QUOTA, "The Google API quota is used up for now. Try again later."],
    ["tr", STORAGE, "Play istatistikleri için Cloud Storage API Google Cloud projesinde açık olmalı: (hizmet hesabının projesi)."],
    ["tr", NO_ACCESS, "Hizmet hesabı Play Console'da şuna erişemiyor: com.demo.star. Kullanıcılar ve izinler bölümünden erişim verin."],
    ["tr", QUOTA_UNNAMED, "Google API kotası şimdilik doldu. Daha sonra yeniden deneyin."],
  ])("%s: %j", (language, error, expected) => {
    set_page_language(language);
    expect(google_error_page_text(error)).toBe(expected);
  });
});
