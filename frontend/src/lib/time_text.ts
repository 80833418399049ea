// The time texts the program writes and reads: UTC to the second, "2026-05-01T08:00:00Z", the form
// the host gives every saved read's time in.
export function time_text(ms: number): string {
  return new Date(ms).toISOString().replace(/\.\d{3}Z$/, "Z");
}
