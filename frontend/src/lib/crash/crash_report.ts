// Page crashes go to the host's page log, once per place and message within 10 s.
import { hostApi } from "../../host/host_api";
import { describe_error, error_stack } from "./describe_error";
import { mask_home } from "../home_path";

export type CrashLevel = "error" | "warn";

export interface CrashReport {
  message: string;
  detail: string;
}

const context: { home: string | null; version: string | null } = { home: null, version: null };

/** Known once the host said who it is; every later report uses it. */
export function set_crash_context(home: string | null, version: string | null): void {
  context.home = home;
  context.version = version;
}

export function redact_home(text: string): string {
  return mask_home(text, context.home);
}

export function build_crash_report(
  place: string,
  error: unknown,
  component_stack: string | null = null,
  now: Date = new Date(),
): CrashReport {
  const message = redact_home(describe_error(error));
  const lines = [`ferroquill desktop ${context.version ?? "?"} · ${place}`, `time: ${now.toISOString()}`, "", message];
  const stack = error_stack(error);
  if (stack !== null) lines.push("", stack.trimEnd());
  if (component_stack) lines.push("", "component stack:", component_stack.trim());
  return { message, detail: redact_home(lines.join("\n")) };
}

const REPEAT_MS = 10_000;
const REMEMBERED_LIMIT = 100;

export type CrashSender = (level: CrashLevel, message: string, detail: string) => Promise<unknown>;

/** A reporter with its own memory of what it sent; the clock gives milliseconds. */
export function crash_reporter(clock: () => number, send: CrashSender) {
  const last_sent = new Map<string, number>();
  return (place: string, error: unknown, component_stack: string | null = null, level: CrashLevel = "error") => {
    const now = clock();
    const report = build_crash_report(place, error, component_stack, new Date(now));
    const key = `${place}|${report.message}`;
    const last = last_sent.get(key);
    if (last !== undefined && now - last < REPEAT_MS) return report;
    // A page that keeps failing in new ways must not grow this memory without end.
    if (!last_sent.has(key) && last_sent.size >= REMEMBERED_LIMIT) last_sent.clear();
    last_sent.set(key, now);
    try {
      send(level, `${place}: ${report.message}`, report.detail).catch(() => undefined);
    } catch {
      // reporting never fails its caller
    }
    return report;
  };
}

/** The page-wide reporter: repeated identical crashes within 10 s are logged once. */
export const report_crash = crash_reporter(
  () => Date.now(),
  (level, message, detail) => hostApi.logWebview(level, message, detail),
);
