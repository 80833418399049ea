// The start-up answer asked for as soon as the page's script runs: it travels while the dictionary
// loads, so that the first render can already hold what it gave.
import { hostApi } from "../host/host_api";
import type { PageStart } from "../host/host_records";
import { start_answer_of } from "./start_answer";

export interface StartRequest {
  /** The answer, or null when the host could not give it as a whole. */
  readonly answer: Promise<PageStart | null>;
  /** The answer once it came (null: failed), undefined before. */
  settled(): PageStart | null | undefined;
}

export function request_page_start(): StartRequest {
  let settled: PageStart | null | undefined;
  const answer = hostApi.pageStart().then(start_answer_of, () => null);
  void answer.then((value) => (settled = value));
  return { answer, settled: () => settled };
}

let early: StartRequest | null = null;

/** Asks now, for the data service made later to take. */
export function request_page_start_early(): StartRequest {
  early = request_page_start();
  return early;
}

/** The early request, once: a data service made after it asks again. */
export function take_early_page_start(): StartRequest | null {
  const taken = early;
  early = null;
  return taken;
}
