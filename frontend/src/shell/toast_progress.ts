// The progress bar of a job toast: counts as sizes once they are big enough to be bytes.
import type { JobProgress } from "../data/progress_from_line";
import { format_bytes, format_number } from "../lib/format";

export interface ToastProgressView {
  percent: number;
  done: string;
  total: string;
}

// Totals up to this are counts of things (images, apps); above, they are bytes of a download.
const SIZE_ABOVE = 10_000;

/** Null for a job that has not said how far it is: the bar then only shows that it runs. */
export function toast_progress(progress: JobProgress | null | undefined): ToastProgressView | null {
  if (!progress) return null;
  const { done, total } = progress;
  const percent = Math.max(0, Math.min(100, Math.round((done / Math.max(1, total)) * 100)));
  const figure = total > SIZE_ABOVE ? format_bytes : (value: number) => format_number(value);
  return { percent, done: figure(done), total: figure(total) };
}
