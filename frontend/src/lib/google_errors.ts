// Google Play reads fail with long Google API errors passed on by the tool. The common ones have one
// fix each (turn an API on, give the service account access, add a new key, wait for the quota), so
// they are recognised here and explained in one sentence with that fix.
import { page_text, text_in, type TextValues } from "../texts/page_text";
import { json_text_members } from "./json_members";

export type GoogleError =
  | ApiDisabledError
  | { kind: "quota"; serviceTitle: string | null }
  | { kind: "auth-revoked" }
  | { kind: "no-app-access"; app: string | null; usersUrl: string };

export interface ApiDisabledError {
  kind: "api-disabled";
  service: string;
  serviceTitle: string;
  projectId: string | null;
  activationUrl: string;
}

interface KnownApi {
  readonly title: string;
  /** What stops working without the API: the `gerr.` text of the explanation. */
  readonly needs: string;
  /** The same, shorter, for the banner: a `gerr.what.*` name. */
  readonly what: "reporting" | "publisher" | "storage" | "other";
}

const REPORTING_API = "playdeveloperreporting.googleapis.com";
const CLOUD_STORAGE: KnownApi = { title: "Cloud Storage API", needs: "needs.storage", what: "storage" };
const KNOWN_APIS: Readonly<Record<string, KnownApi>> = {
  [REPORTING_API]: { title: "Google Play Developer Reporting API", needs: "what.reporting", what: "reporting" },
  "androidpublisher.googleapis.com": {
    title: "Google Play Android Developer API",
    needs: "needs.publisher",
    what: "publisher",
  },
  "gamesconfiguration.googleapis.com": {
    title: "Google Play Game Services Publishing API",
    needs: "needs.games",
    what: "other",
  },
  "storage.googleapis.com": CLOUD_STORAGE,
  "storage-api.googleapis.com": CLOUD_STORAGE,
};

const known_api = (service: string): KnownApi | undefined =>
  Object.prototype.hasOwnProperty.call(KNOWN_APIS, service) ? KNOWN_APIS[service] : undefined;

const CLOUD_CONSOLE = "https://console.cloud.google.com";
const PLAY_CONSOLE_USERS = "https://play.google.com/console/developers/users-and-permissions";

// The service and project come out of a store's error text; encoded, they stay inside the link.
export function activation_url(service: string, projectId: string | null): string {
  const page = `${CLOUD_CONSOLE}/apis/library/${encodeURIComponent(service)}`;
  return projectId === null ? page : `${page}?project=${encodeURIComponent(projectId)}`;
}

// Words of Google's answers (matched in any case) that tell the common failures apart.
const API_DISABLED = [
  "SERVICE_DISABLED",
  "has not been used in project",
  "accessNotConfigured",
  "API has not been used",
  "it is disabled. Enable it",
  " turned on in Google Cloud project",
];
const QUOTA = ["RESOURCE_EXHAUSTED", "rateLimitExceeded", "quota exceeded", "quota metric"];
const KEY_REFUSED = ["UNAUTHENTICATED", "invalid_grant", "Invalid JWT", "account not found", "invalid_client"];
const NO_ACCESS = [
  "PERMISSION_DENIED",
  "caller does not have permission",
  "does not have permission",
  "not have access",
];

const SERVICE_NAME = "[a-z0-9-]+(?:\\.[a-z0-9-]+)*\\.googleapis\\.com";
const IS_SERVICE_NAME = new RegExp(`^${SERVICE_NAME}$`, "i");
const PROJECT_ID = "[a-z0-9-]+";

const one_line = (text: string) => text.replace(/\s+/g, " ").trim();

function status_code(text: string): number | null {
  const found = /-> (\d{3})(?!\d)/.exec(text) ?? /"code"\s*:\s*(\d{3})(?!\d)/.exec(text);
  return found ? Number(found[1]) : null;
}

function disabled_service(text: string): string {
  const named = json_text_members(text, ["service"]).find((value) => IS_SERVICE_NAME.test(value));
  if (named) return named;
  for (const path of [/apis\/api\/([a-z0-9.-]+)/i, /apis\/library\/([a-z0-9.-]+)/i]) {
    const after = path.exec(text)?.[1];
    if (after) return after;
  }
  // "www." hosts Google's sign-in scopes and "type." names the error's own record type; neither is an API.
  const anywhere = [...text.matchAll(new RegExp(SERVICE_NAME, "gi"))]
    .map((match) => match[0])
    .find((name) => !/^(?:www|type)\./i.test(name));
  return anywhere ?? REPORTING_API;
}

function disabled_project(text: string): string | null {
  const found =
    new RegExp(`"consumer"\\s*:\\s*"projects/(${PROJECT_ID})"`, "i").exec(text) ??
    new RegExp(`in (?:Google Cloud )?project (${PROJECT_ID})`, "i").exec(text) ??
    new RegExp(`project=(${PROJECT_ID})`, "i").exec(text);
  return found?.[1] ?? null;
}

function disabled_title(text: string, service: string): string {
  const titled = json_text_members(text, ["serviceTitle"]).map(one_line).find((title) => title !== "");
  if (titled) return titled;
  for (const message of json_text_members(text, ["message"])) {
    const end = message.indexOf(" has not been used in project");
    const before = end > 0 ? one_line(message.slice(0, end)) : "";
    if (before !== "") return before;
  }
  const explained = / needs the (.+?) turned on in Google Cloud/.exec(text)?.[1];
  return explained ?? known_api(service)?.title ?? service;
}

function mentions(text: string, words: readonly string[]): boolean {
  const lower = text.toLowerCase();
  return words.some((word) => lower.includes(word.toLowerCase()));
}

function app_in_path(text: string): string | null {
  return /\/(?:applications|apps)\/([A-Za-z][A-Za-z0-9_]*(?:\.[A-Za-z0-9_]+)+)/.exec(text)?.[1] ?? null;
}

export function classify_google_error(
  text: string | null | undefined,
  options: { app?: string | null | undefined } = {},
): GoogleError | null {
  if (!text) return null;
  const code = status_code(text);
  if (mentions(text, API_DISABLED)) {
    const service = disabled_service(text);
    const projectId = disabled_project(text);
    return {
      kind: "api-disabled",
      service,
      serviceTitle: disabled_title(text, service),
      projectId,
      activationUrl: activation_url(service, projectId),
    };
  }
  if (code === 429 || mentions(text, QUOTA)) {
    const service = json_text_members(text, ["service"]).find((value) => value !== "");
    return { kind: "quota", serviceTitle: service === undefined ? null : (known_api(service)?.title ?? service) };
  }
  if (code === 401 || mentions(text, KEY_REFUSED)) return { kind: "auth-revoked" };
  if (code === 403 && mentions(text, NO_ACCESS)) {
    return { kind: "no-app-access", app: options.app || app_in_path(text), usersUrl: PLAY_CONSOLE_USERS };
  }
  return null;
}

type Lookup = (key: string, values?: TextValues) => string;

function explanation(error: GoogleError, options: { withUrl?: boolean }, text: Lookup): string {
  switch (error.kind) {
    case "api-disabled": {
      const sentence = text("gerr.apiDisabled", {
        what: text(`gerr.${known_api(error.service)?.needs ?? "what.other"}`),
        service: error.serviceTitle,
        project: error.projectId ?? text("gerr.projectUnknown"),
      });
      return options.withUrl ? `${sentence} ${text("gerr.explain.turnOnAt", { url: error.activationUrl })}` : sentence;
    }
    case "no-app-access": {
      const sentence = text("gerr.explain.noAccess", {
        app: error.app ?? text("gerr.thisApp"),
        sameApp: error.app ?? text("gerr.theApp"),
      });
      return options.withUrl ? `${sentence} ${error.usersUrl}` : sentence;
    }
    case "auth-revoked":
      return text("gerr.explain.revoked");
    case "quota":
      return text("gerr.explain.quota", { service: error.serviceTitle ?? text("gerr.googleApi") });
  }
}

/** The English sentence kept in details and matched by the fix hints, where the raw Google text is too long to read. */
export function explain_google_error(error: GoogleError, options: { withUrl?: boolean } = {}): string {
  return explanation(error, options, (key, values) => text_in("en", key, values));
}

/** The same sentence in the page language, for texts the page shows as they are (tooltips). */
export function explain_google_error_page_text(error: GoogleError): string {
  return explanation(error, {}, page_text);
}

/** The same explanation in the page language, for banners. */
export function google_error_page_text(error: GoogleError): string {
  switch (error.kind) {
    case "api-disabled":
      return page_text("gerr.apiDisabled", {
        what: page_text(`gerr.what.${known_api(error.service)?.what ?? "other"}`),
        service: error.serviceTitle,
        project: error.projectId ?? page_text("gerr.projectUnknown"),
      });
    case "no-app-access":
      return page_text("gerr.noAccess", { app: error.app ?? page_text("gerr.thisApp") });
    case "auth-revoked":
      return page_text("gerr.revoked");
    case "quota":
      return page_text("gerr.quota");
  }
}
