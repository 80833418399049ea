// A failure whose text speaks of cancelling is the user's or the page's choice, not an error.
export function is_cancel_text(text: string): boolean {
  return /cancel/i.test(text);
}
