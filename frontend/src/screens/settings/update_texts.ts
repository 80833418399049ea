// The words of the update box: the channel's name, the dev-build note's condition and the download progress.
import type { UpdateChannel, UpdateInfo } from "../../host/host_records";
import { format_bytes } from "../../lib/format";
import { page_text } from "../../texts/page_text";

export function channel_name(channel: string): string {
  if (channel === "beta") return page_text("set.beta");
  if (channel === "dev") return page_text("set.dev");
  return page_text("set.stable");
}

/** A dev build's version carries its pre-release part: "1.4.0-dev.12". */
export function is_dev_build(version: string): boolean {
  return /-dev\./.test(version);
}

export const shows_dev_to_stable = (channel: UpdateChannel, version: string | null | undefined) =>
  channel === "stable" && typeof version === "string" && is_dev_build(version);

/** The whole percent received when the total is known, else the size received so far. */
export function download_done(received: number, total: number | null): string {
  if (total !== null && total > 0) return `${Math.floor((Math.min(received, total) / total) * 100)}%`;
  return format_bytes(received);
}

/** What a check found; the notes of an available version follow it in the view. */
export function update_answer_text(answer: UpdateInfo): string {
  return answer.available
    ? page_text("set.updateAvailable", { version: answer.available })
    : page_text("set.updateNone", { version: answer.current, channel: channel_name(answer.channel) });
}
