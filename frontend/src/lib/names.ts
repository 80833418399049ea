// What an app shows in place of a picture: its initials on a tile tinted by a hue of its name.

export function initials(name: string): string {
  const words = name.trim().split(/[\s_-]+/).filter((word) => word !== "");
  const [first, second] = words;
  if (first === undefined) return "?";
  // Code points, so a name that starts with an emoji or another astral character is not cut in half.
  const letters =
    second === undefined ? Array.from(first).slice(0, 2) : [Array.from(first)[0], Array.from(second)[0]];
  return letters.join("").toUpperCase();
}

/** A hue from 0 to 359 that stays the same for the same name on every screen and in the card. */
export function name_hue(name: string): number {
  let value = 0;
  for (const character of name) {
    value = (value * 31 + character.charCodeAt(0)) % 2 ** 32;
  }
  return value % 360;
}
