/** One line of text for any thrown or rejected value; never throws itself. */
export function describe_error(value: unknown): string {
  if (value === undefined || value === null) return "unknown error";
  if (value instanceof Error) return `${value.name}: ${value.message}`;
  if (typeof value === "string") return value;
  if (typeof value === "object" && typeof (value as { message?: unknown }).message === "string") {
    return (value as { message: string }).message;
  }
  try {
    const json = JSON.stringify(value);
    if (typeof json === "string") return json;
  } catch {
    // cyclic objects and BigInts have no JSON text; fall through to the plain text form
  }
  try {
    return String(value);
  } catch {
    // objects without a prototype have no text form either
    return Object.prototype.toString.call(value);
  }
}

/** The stack trace an error value carries, if any. */
export function error_stack(value: unknown): string | null {
  if (typeof value !== "object" || value === null) return null;
  const stack = (value as { stack?: unknown }).stack;
  return typeof stack === "string" && stack !== "" ? stack : null;
}
