// Which write the write hook runs, as one text: the method and the JSON text of its arguments.

export function busy_mark(method: string, args: Record<string, unknown>): string {
  return `${method}:${JSON.stringify(args)}`;
}
