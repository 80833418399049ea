// Window-wide names shared by the boot script and the main bundle, which are built separately.
declare global {
  /** Set by the main bundle once its own error reporting runs; the boot script stops logging then. */
  var __ferroquillCrashHandlers: boolean | undefined;
  /** Defined by the boot script; the bundle calls it when a render error has emptied the page. */
  var __ferroquillBlank: ((message: unknown, stack?: string | null) => void) | undefined;
  /** The start-up answer, asked for by the boot script (null when it could not be had); the bundle takes it. */
  var __ferroquillPageStart: Promise<unknown> | undefined;
}

export {};
