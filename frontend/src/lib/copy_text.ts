/** Puts text on the clipboard; true when it got there. Never throws. */
export async function copy_text(text: string): Promise<boolean> {
  try {
    if (navigator.clipboard) {
      await navigator.clipboard.writeText(text);
      return true;
    }
  } catch {
    // refused (no focus, no permission): the selection route below still works in most web views
  }
  return copy_by_selection(text);
}

function copy_by_selection(text: string): boolean {
  if (!document.body) return false;
  const area = document.createElement("textarea");
  area.className = "sr";
  area.readOnly = true;
  area.value = text;
  document.body.appendChild(area);
  try {
    area.select();
    return document.execCommand("copy");
  } catch {
    return false;
  } finally {
    area.remove();
  }
}
