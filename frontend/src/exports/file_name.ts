// Exported files are named after what they hold and the day they were made, so a folder of exports
// sorts by subject and keeps one file per day.

/** The subject, the what and the UTC date, e.g. "Star Run reviews 2025-03-14" (no extension). */
export function export_file_name(subject: string, what: string, now: number): string {
  return `${subject} ${what} ${new Date(now).toISOString().slice(0, 10)}`;
}
