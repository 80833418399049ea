// Any failure of a command, as the one text a notice or a toast shows.

export const NO_MESSAGE = "Something went wrong";

export function error_text(error: unknown): string {
  if (typeof error === "string") return error;
  if (typeof error === "object" && error !== null) {
    const message = (error as { message?: unknown }).message;
    if (typeof message === "string") return message;
  }
  return NO_MESSAGE;
}
