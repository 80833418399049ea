import { page_text } from "../../texts/page_text";

/** How long ago `at` was, in the card's short form; a missing or unreadable time reads "never". */
export function card_ago(at: string | null | undefined, now: number): string {
  if (!at) return page_text("card.never");
  const minutes = Math.floor((now - Date.parse(at)) / 60_000);
  if (!Number.isFinite(minutes)) return page_text("card.never");
  if (minutes < 1) return page_text("card.justNow");
  if (minutes < 60) return page_text("card.min", { n: minutes });
  if (minutes < 2880) return page_text("card.hour", { n: Math.floor(minutes / 60) });
  return page_text("card.day", { n: Math.floor(minutes / 1440) });
}
