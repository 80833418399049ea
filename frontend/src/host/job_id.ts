// Long commands carry a job name chosen by the page; the host accepts 1 to 64 characters of
// ASCII letters, digits, "-", ".", ":" and "_", and progress events are matched by it.

const KIND_LIMIT = 40;

/** A job-name maker with its own counter; the clock gives milliseconds since 1970. */
export function job_id_maker(clock: () => number): (kind: string) => string {
  let counter = 0;
  return (kind) => {
    counter += 1;
    const safe = kind.replace(/[^A-Za-z0-9_.-]/gu, "-").slice(0, KIND_LIMIT);
    return `${safe}-${Math.trunc(clock()).toString(36)}-${counter}`;
  };
}

export const make_job_id = job_id_maker(() => Date.now());
