/** The tones every chip, notice, pip and status line of the pages is drawn in. */
export type Tone = "neutral" | "accent" | "info" | "ok" | "warn" | "bad";
