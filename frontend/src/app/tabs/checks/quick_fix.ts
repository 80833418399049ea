// The corrections a finding may push by itself: only these methods are known to show their change
// (a diff or a dry run) before anything is written; any other action stays a text to read.
import type { WriteAction } from "../../../data/write_action";
import { page_text } from "../../../texts/page_text";

export interface FindingAction {
  method?: unknown;
  args?: unknown;
}

export interface QuickFix {
  method: QuickFixMethod;
  args: Record<string, unknown>;
}

export const QUICK_FIX_METHODS = ["scan.write", "play.listing", "apple.listing", "apple.review_details"] as const;
export type QuickFixMethod = (typeof QUICK_FIX_METHODS)[number];

const is_method = (method: unknown): method is QuickFixMethod => (QUICK_FIX_METHODS as readonly unknown[]).includes(method);

const is_record = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

export function quick_fix(action: FindingAction | null | undefined): QuickFix | null {
  if (!action || !is_method(action.method) || !is_record(action.args)) return null;
  return { method: action.method, args: action.args };
}

/** The write a quick fix makes; `what` is the finding's title or message. */
export function quick_fix_action(fix: QuickFix, what: string, after: () => void): WriteAction {
  return { method: fix.method, args: fix.args, title: page_text("checks.fixing", { what }), done: page_text("checks.fixed"), after };
}

export const quick_fix_hint = (fix: QuickFix): string => page_text(`checks.fixHint.${fix.method}`);
