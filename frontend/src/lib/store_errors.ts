// Store read failures as the screens show them: a classified Google error, else the raw text cut to
// its meaningful part.
import { page_text } from "../texts/page_text";
import {
  classify_google_error,
  explain_google_error,
  explain_google_error_page_text,
  google_error_page_text,
  type ApiDisabledError,
  type GoogleError,
} from "./google_errors";
import { json_text_members } from "./json_members";

const MAX_LENGTH = 300;

/** A failed store part as the reads keep it: the tool's finding when it classified the error itself. */
export interface StoreErrorRecord {
  readonly finding?: GoogleError | null;
  readonly detail?: string | null;
  readonly error?: string | null;
}

function cut(text: string): string {
  const characters = Array.from(text);
  return characters.length <= MAX_LENGTH ? text : characters.slice(0, MAX_LENGTH).join("");
}

// The members Google and OAuth put their human-readable sentence in.
const MESSAGE_MEMBERS = ["message", "detail", "error_description"];

export function store_error_text(
  text: string,
  options: { app?: string | null | undefined; withUrl?: boolean } = {},
): string {
  const classified = classify_google_error(text, options);
  if (classified) return explain_google_error(classified, options);
  const [message] = json_text_members(text, MESSAGE_MEMBERS);
  if (message !== undefined) {
    // What the tool said before the JSON body ("GET ... -> 400"), then the body's own sentence.
    const start = /\s[{[]"/.exec(text)?.index ?? text.search(/[{[]"/);
    const before = start === -1 ? "" : text.slice(0, start).trim();
    return cut(`${before} ${message}`.trim());
  }
  return cut(text.split(/\r?\n/, 1)[0] ?? "");
}

/** `store_error_text` for a text the page shows as it is: a known Google error explained in the page language. */
export function store_error_page_text(text: string, options: { app?: string | null | undefined } = {}): string {
  const classified = classify_google_error(text, options);
  return classified ? explain_google_error_page_text(classified) : store_error_text(text, options);
}

/** The raw text of a record: what the tool reported, the detail first. */
export function store_error_raw(record: StoreErrorRecord): string {
  return record.detail ?? record.error ?? "";
}

export function record_google_error(record: StoreErrorRecord, app?: string | null): GoogleError | null {
  return record.finding ?? classify_google_error(store_error_raw(record), { app });
}

export interface StoreErrorNotice {
  googleError: GoogleError | null;
  raw: string;
  text: string;
  /** The raw text says more than the shown one: offer it behind "Details". */
  showDetails: boolean;
}

/** What a store error banner shows: the Google explanation, else the caller's fallback text. */
export function store_error_notice(
  store: string,
  record: StoreErrorRecord,
  app: string | null,
  fallbackKey: string,
): StoreErrorNotice {
  const raw = store_error_raw(record);
  const googleError = record_google_error(record, app);
  const text = googleError
    ? google_error_page_text(googleError)
    : page_text(fallbackKey, { store, error: store_error_text(raw, { app }) });
  return { googleError, raw, text, showDetails: raw !== "" && raw !== text };
}

export interface BlockedApi extends ApiDisabledError {
  /** Distinct app names, in the order they were first seen. */
  apps: string[];
}

export interface AppErrors {
  readonly app: string;
  readonly errors: readonly (string | StoreErrorRecord | null | undefined)[];
}

/** Every turned-off Google API across the apps, once per project and service, with the apps it blocks. */
export function blocked_apis(apps: readonly AppErrors[]): BlockedApi[] {
  const groups = new Map<string, BlockedApi>();
  for (const { app, errors } of apps) {
    for (const error of errors) {
      if (!error) continue;
      const found = typeof error === "string" ? classify_google_error(error, { app }) : record_google_error(error, app);
      if (found?.kind !== "api-disabled") continue;
      const key = `${found.projectId ?? "?"}\u001f${found.service}`;
      const group = groups.get(key);
      if (!group) groups.set(key, { ...found, apps: [app] });
      else if (!group.apps.includes(app)) group.apps.push(app);
    }
  }
  return [...groups.values()];
}
