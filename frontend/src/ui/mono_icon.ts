import { name_hue } from "../lib/names";

/** The tile behind an app's initials when it has no picture: a gradient from the name's hue onwards. */
export function mono_icon_background(name: string): string {
  const hue = name_hue(name);
  return `linear-gradient(135deg, hsl(${hue} 72% 58%), hsl(${(hue + 40) % 360} 70% 44%))`;
}
