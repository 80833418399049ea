// The assistant runs that the program's last end cut short, as the host found them at its start:
// their edits sit uncommitted in the app folder, which only the host's log said before.
import { format_ago } from "../lib/format";
import { text_member } from "../lib/text_member";
import { page_text } from "../texts/page_text";
import type { ToastInput } from "./toasts";

/** One toast a run, from the "interruptedFixRuns" of the host's start-up answer; none from any other shape. */
export function interrupted_fix_toasts(start: unknown, now: number): ToastInput[] {
  const runs = typeof start === "object" && start !== null ? (start as Record<string, unknown>)["interruptedFixRuns"] : undefined;
  if (!Array.isArray(runs)) return [];
  return runs.flatMap((run: unknown) => {
    const job = text_member(run, "job");
    if (job === null) return [];
    const started = text_member(run, "started");
    return [
      {
        id: `interrupted-fix-${job}`,
        kind: "bad" as const,
        title: page_text("ai.interrupted"),
        detail: page_text("ai.interruptedDetail", {
          folder: text_member(run, "folder") ?? page_text("common.unknown"),
          when: started !== null && !Number.isNaN(Date.parse(started)) ? format_ago(started, now) : page_text("common.unknown"),
        }),
      },
    ];
  });
}
