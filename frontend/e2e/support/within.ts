// A page held by a script answers nothing: a test that asks it something waits only so long.

/** What `asked` answers, or `late` once `ms` pass first. */
export async function within<T>(asked: Promise<T>, ms: number, late: T): Promise<T> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const given_up = new Promise<T>((resolve) => (timer = setTimeout(() => resolve(late), ms)));
  try {
    return await Promise.race([asked, given_up]);
  } finally {
    clearTimeout(timer);
  }
}
