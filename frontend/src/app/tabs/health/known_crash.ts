// Crash patterns whose cause and fix are known well enough to say them next to the issue. The texts
// stay English: they go into the report that the owner hands to an AI agent.

export interface CrashHint {
  id: string;
  cause: string;
  fix: string;
}

interface CrashPattern extends CrashHint {
  matches: (text: string) => boolean;
}

const PATTERNS: readonly CrashPattern[] = [
  {
    id: "capacitor-permission-states-npe",
    matches: (text) => text.includes("NullPointerException") && text.includes("com.getcapacitor.Bridge.getPermissionStates"),
    cause:
      "A Capacitor plugin's checkPermissions() (for example FirebaseMessaging) ran during an activity transition (focus / visibilitychange while the app resumes or rotates), when the bridge has no activity.",
    fix: "Ask for the permission state only when App.getState() says active, the page is visible and the app has been active for a short delay (e.g. 500 ms); do not call checkPermissions() from focus / visibilitychange handlers directly.",
  },
];

// The top of a stack names the failing call; deeper frames mention unrelated code.
const STACK_LINES_LOOKED_AT = 30;

export function known_crash_hint(title: string, where: string | null, stack: readonly string[] | null | undefined): CrashHint | null {
  const text = [title, where ?? "", ...(stack ?? []).slice(0, STACK_LINES_LOOKED_AT)].join("\n");
  const found = PATTERNS.find((pattern) => pattern.matches(text));
  return found ? { id: found.id, cause: found.cause, fix: found.fix } : null;
}
