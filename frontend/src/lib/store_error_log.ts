// A store error banner is drawn again on every render and every failed re-read; the page log gets
// each store's error once, not once per render.
import { hostApi } from "../host/host_api";
import type { GoogleError } from "./google_errors";

// Raw texts can carry request ids and times, so over days of automatic reading the distinct texts
// keep coming; past this many the memory starts over rather than growing without end.
const MAX_REMEMBERED = 500;
const logged = new Set<string>();

export function log_store_error_once(store: string, raw: string, googleError: GoogleError | null): void {
  const key = `${store}\u001f${raw}`;
  if (logged.has(key)) return;
  if (logged.size >= MAX_REMEMBERED) logged.clear();
  logged.add(key);
  const message = googleError ? `${store} could not be read (${googleError.kind})` : `${store} could not be read`;
  // The page log is a help for bug reports; a failure to write it is no failure of the page.
  hostApi.logWebview("warn", message, raw).catch(() => undefined);
}
