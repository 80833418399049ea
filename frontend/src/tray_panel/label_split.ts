// Per-app rows arrive as "name  ·  state"; the state is drawn apart so long names cut before it.
const SPLIT = "·";

export interface SplitLabel {
  text: string;
  value: string | null;
}

export function split_label(label: string): SplitLabel {
  const at = label.indexOf(SPLIT);
  if (at <= 0) return { text: label.trim(), value: null };
  const value = label.slice(at + SPLIT.length).trim();
  return { text: label.slice(0, at).trim(), value: value || null };
}
