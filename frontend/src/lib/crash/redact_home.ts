// Reports and logs show the user's home folder as "~".

// A home folder is only replaced where its name ends: "/home/al" must not eat into "/home/alice".
const NAME_ENDS = /[/\\\s"'`:,;)\]}]/;

/** Every occurrence of `home` (trailing separators dropped) replaced by "~"; nothing else changes. */
export function replace_home(text: string, home: string | null): string {
  const folder = (home ?? "").replace(/[/\\]+$/, "");
  if (folder.length <= 1) return text;
  let out = "";
  let from = 0;
  for (let at = text.indexOf(folder); at !== -1; at = text.indexOf(folder, at + 1)) {
    if (at < from) continue;
    const next = text.charAt(at + folder.length);
    if (next !== "" && !NAME_ENDS.test(next)) continue;
    out += `${text.slice(from, at)}~`;
    from = at + folder.length;
  }
  return out + text.slice(from);
}
