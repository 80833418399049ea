// What the crash panel's buttons do, apart from the view. Each answers the status line to show and
// never throws: the panel is the last thing standing when a part of the page has failed.
import { error_text } from "../host/error_text";
import { hostApi } from "../host/host_api";
import { copy_text } from "../lib/copy_text";
import { page_clock, type PageClock } from "../lib/page_clock";
import { page_text } from "../texts/page_text";

/** The reload waits this long so the user can read where the backup went. */
export const RELOAD_AFTER_RESET_MS = 1200;

export interface CrashServices {
  copy(text: string): Promise<boolean>;
  /** The host's native dialog decides; the backup's path, "" without a file to keep, null when declined. */
  reset_state(): Promise<string | null>;
  reload(): void;
  clock: Pick<PageClock, "setTimeout">;
}

export const page_crash_services: CrashServices = {
  copy: copy_text,
  reset_state: () => hostApi.resetState(),
  reload: () => location.reload(),
  clock: page_clock,
};

export async function copy_details(detail: string, services: CrashServices): Promise<string> {
  return page_text((await services.copy(detail)) ? "crash.copied" : "crash.copyFailed");
}

/** The status after a reset, with the reload already on its way; null when the user declined. */
export async function reset_saved_state(services: CrashServices): Promise<string | null> {
  let backup: unknown;
  try {
    backup = await services.reset_state();
  } catch (error) {
    return error_text(error);
  }
  if (typeof backup !== "string") return null;
  services.clock.setTimeout(() => services.reload(), RELOAD_AFTER_RESET_MS);
  return page_text("crash.resetDone", { path: backup === "" ? "-" : backup });
}
