// Under the app's head: which of its reads failed and were not read well since, so a tab that still
// shows an earlier answer never passes for a good read.
import { useReader } from "../data/progress_hooks";
import { key_parts } from "../data/read_key";
import type { AppRecord } from "../lib/app_record";
import { page_text } from "../texts/page_text";
import { Notice } from "../ui/Notice";

/** The methods of the app's failed reads, each once, in the order they failed. */
export function failed_methods(keys: readonly string[], target: string): string[] {
  const methods = keys.map(key_parts).filter((parts) => parts.target === target).map((parts) => parts.method);
  return [...new Set(methods)];
}

export function FailedReadsNotice({ app }: { app: AppRecord }) {
  const methods = failed_methods(useReader((reader) => reader.failedKeys), app.target);
  if (methods.length === 0) return null;
  return (
    <div class="app-failed-reads">
      <Notice tone="warn" text={page_text("app.readsFailed", { count: methods.length, methods: methods.join(", ") })} />
    </div>
  );
}
