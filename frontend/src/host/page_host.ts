// The pages reach the desktop host only through the object that the shell injects into our pages'
// top frame as `window.__FQ_HOST__` (frozen). The same object is installed by the scripted host of
// the page tests, so one front end runs in both.

/** Ends one event subscription; settles once the host has dropped it. */
export type Unlisten = () => Promise<void>;

export interface PageHost {
  /** Label of the calling window: "main", "card" or "menu-" followed by a number. */
  readonly label: string;
  /**
   * Calls a host command. Resolves with the command's JSON answer and rejects with its error value,
   * both unchanged: as a rule a `{code, message, data?}` object, or a text when the shell itself
   * refuses the call ("Command NAME not allowed by ACL").
   */
  invoke(name: string, args?: Record<string, unknown>): Promise<unknown>;
  /** Subscribes to a host event; the handler receives the event's payload. */
  listen(event: string, handler: (payload: unknown) => void): Promise<Unlisten>;
  /** Starts moving the calling window with the mouse (granted to menu panels only). */
  startDragging(): Promise<void>;
}

declare global {
  // Absent when a page is opened outside the program (a plain browser during development).
  var __FQ_HOST__: PageHost | undefined;
}

export const NOT_IN_HOST = "not inside ferroquill desktop";

export function page_host(): PageHost | null {
  return globalThis.__FQ_HOST__ ?? null;
}

export function in_desktop_host(): boolean {
  return page_host() !== null;
}

/** Calls a host command; outside the program the call fails with `NOT_IN_HOST`. */
export function invoke_command<T = unknown>(
  name: string,
  args: Record<string, unknown> = {},
): Promise<T> {
  const host = page_host();
  if (!host) return Promise.reject(NOT_IN_HOST);
  return host.invoke(name, args) as Promise<T>;
}

/** Subscribes to a host event; yields, once the subscription is confirmed, the function that ends it. */
export function listen_event<T = unknown>(
  event: string,
  handler: (payload: T) => void,
): Promise<Unlisten> {
  const host = page_host();
  if (!host) return Promise.reject(NOT_IN_HOST);
  return host.listen(event, handler as (payload: unknown) => void);
}
