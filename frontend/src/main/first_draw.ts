// When the page draws first: once its dictionary is there, and with the start-up answer if that
// follows within a short grace; a slow host never keeps the page blank for longer.

export const START_ANSWER_GRACE_MS = 300;

function delay(ms: number): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

/** Settles once `first` has settled and then `wanted` has settled or `grace_ms` passed; never fails. */
export function settled_then_within(first: Promise<unknown>, wanted: Promise<unknown>, grace_ms: number, wait: (ms: number) => Promise<void> = delay): Promise<void> {
  const done = () => undefined;
  return first.then(done, done).then(() => Promise.race([wanted.then(done, done), wait(grace_ms)]));
}
