// Paths and logs shown with the home folder written as "~": shorter, and the user's name stays off
// screenshots shared in bug reports.

function without_trailing_separators(folder: string): string {
  return folder.replace(/[/\\]+$/, "");
}

export function shorten_home(path: string, home: string | null | undefined): string {
  if (!home) return path;
  const base = without_trailing_separators(home);
  if (path === base) return "~";
  const next = path.charAt(base.length);
  if (path.startsWith(base) && (next === "/" || next === "\\")) return `~${path.slice(base.length)}`;
  return path;
}

// A character after which the home folder's name has ended; anything else (a letter, a digit, a dot,
// "-") continues a longer folder name, such as "/home/alice" for the home folder "/home/al".
const ENDS_FOLDER_NAME = /[/\\\s"':,;)\]}]/;

export function mask_home(text: string, home: string | null | undefined): string {
  const base = without_trailing_separators(home ?? "");
  if (base.length <= 1) return text;
  let masked = "";
  let from = 0;
  let at = text.indexOf(base);
  while (at !== -1) {
    const next = text.charAt(at + base.length);
    if (next === "" || ENDS_FOLDER_NAME.test(next)) {
      masked += `${text.slice(from, at)}~`;
      from = at + base.length;
      at = text.indexOf(base, from);
    } else {
      at = text.indexOf(base, at + 1);
    }
  }
  return masked + text.slice(from);
}
