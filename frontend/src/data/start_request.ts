// The start-up answer asked for as soon as the page starts: the boot script asks while the bundle's
// modules still load, so that the first render can already hold what it gave.
import "../lib/crash/page_globals";
import { hostApi } from "../host/host_api";
import type { PageStart } from "../host/host_records";
import { start_answer_of } from "./start_answer";

export interface StartRequest {
  /** The answer, or null when the host could not give it as a whole. */
  readonly answer: Promise<PageStart | null>;
  /** The answer once it came (null: failed), undefined before. */
  settled(): PageStart | null | undefined;
}

function start_request(asked: Promise<unknown>): StartRequest {
  let settled: PageStart | null | undefined;
  const answer = asked.then(start_answer_of, () => null);
  void answer.then((value) => (settled = value));
  return { answer, settled: () => settled };
}

export function request_page_start(): StartRequest {
  return start_request(hostApi.pageStart());
}

/** The boot script's request, once: a page started again asks anew. */
function take_boot_request(): Promise<unknown> | undefined {
  const asked = globalThis.__ferroquillPageStart;
  globalThis.__ferroquillPageStart = undefined;
  return asked;
}

let early: StartRequest | null = null;

/** Takes the boot script's request, or asks now, for the data service made later to take. */
export function request_page_start_early(): StartRequest {
  const asked = take_boot_request();
  early = asked ? start_request(asked) : request_page_start();
  return early;
}

/** The early request, once: a data service made after it asks again. */
export function take_early_page_start(): StartRequest | null {
  const taken = early;
  early = null;
  return taken;
}
