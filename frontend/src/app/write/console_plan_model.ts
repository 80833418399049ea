// What the console plan panel shows of the tool's plan and of its check of the finished form. Pure.
import type { Tone } from "../../lib/tone";

export interface PlanAnswer {
  id?: string;
  label?: string;
  question?: string;
  note?: string;
  status?: string;
  text?: string;
}

export interface PlanStep {
  n?: number;
  text?: string;
  click?: string[];
}

/** The data of "console.plan". */
export interface ConsolePlanData {
  form?: string;
  title?: string;
  store?: string;
  start?: { url?: string; reach?: string[] };
  steps?: PlanStep[];
  answers?: PlanAnswer[];
  buttons?: { final?: string; neverPress?: string[] };
}

export interface CheckRow {
  item?: string;
  expected?: string;
  seen?: string;
  status?: string;
}

/** The data of "console.verify". */
export interface ConsoleCheck {
  ok?: boolean;
  matched?: number;
  mismatches?: number;
  rows?: CheckRow[];
}

export interface StatusChip {
  tone: Tone;
  /** The text key of the chip. */
  text: string;
}

const ANSWER_CHIPS: Readonly<Record<string, StatusChip>> = {
  certain: { tone: "ok", text: "cp.sCertain" },
  "ask-owner": { tone: "warn", text: "cp.sAsk" },
  "owner-check": { tone: "info", text: "cp.sCheck" },
  agreement: { tone: "bad", text: "cp.sAgreement" },
};

const CHECK_CHIPS: Readonly<Record<string, StatusChip>> = {
  match: { tone: "ok", text: "cp.vMatch" },
  mismatch: { tone: "bad", text: "cp.vMismatch" },
  "not-found": { tone: "warn", text: "cp.vNotFound" },
  "ask-owner": { tone: "warn", text: "cp.sAsk" },
};

// Object.hasOwn: a status such as "constructor" must not reach the prototype.
const chip_of = (table: Readonly<Record<string, StatusChip>>, status: string | undefined, fallback: string): StatusChip =>
  status !== undefined && Object.hasOwn(table, status) ? table[status]! : table[fallback]!;

/** An answer the tool does not know how to class is one the publisher gives. */
export const answer_chip = (status: string | undefined): StatusChip => chip_of(ANSWER_CHIPS, status, "ask-owner");

/** A check row the tool does not know how to class counts as not found. */
export const check_chip = (status: string | undefined): StatusChip => chip_of(CHECK_CHIPS, status, "not-found");

/** How many answers the config does not settle by itself. */
export const owner_answer_count = (answers: readonly PlanAnswer[]): number =>
  answers.filter((answer) => answer.status !== "certain").length;

// The tool reads these results back from the App Store Connect API; the others only the page shows.
const API_CHECKED_FORMS: ReadonlySet<string> = new Set(["apple-app-record", "apple-age-rating"]);

export const checked_through_api = (form: string): boolean => API_CHECKED_FORMS.has(form);

export const NEVER_PRESS_SHOWN = 14;

/** The arguments of the check; the pasted text goes along only when there is some. */
export function check_args(form: string, pasted: string): { form: string; text?: string } {
  const text = pasted.trim();
  return text === "" ? { form } : { form, text };
}

/** Whether the check can run: never twice at once, and a pasted-text form needs its text. */
export const can_check = (form: string, pasted: string, busy: boolean): boolean =>
  !busy && (checked_through_api(form) || pasted.trim() !== "");
