/** The text of anything a promise was rejected with. */
export function failure_text(failure: unknown): string {
  if (failure instanceof Error) return failure.message;
  if (typeof failure === "string") return failure;
  if (typeof failure === "object" && failure !== null) {
    const message = (failure as { message?: unknown }).message;
    if (message !== undefined) return String(message);
  }
  return String(failure);
}
