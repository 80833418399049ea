// Window-wide names shared by the boot script and the main bundle, which are built separately.
declare global {
  /** Set by the main bundle once its own error reporting runs; the boot script stops logging then. */
  var __ferroquillCrashHandlers: boolean | undefined;
  /** Defined by the boot script; the bundle calls it when a render error has emptied the page. */
  var __ferroquillBlank: ((message: unknown, stack?: string | null) => void) | undefined;
}

export {};
