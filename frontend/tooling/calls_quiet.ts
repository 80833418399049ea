// What the render benchmarks wait for before they time a step: the page has made no host call for
// a while, so its reads are answered and drawn.
import type { PageSession } from "../e2e/support/browser";

const QUIET_MS = 600;

export async function calls_quiet(session: PageSession): Promise<void> {
  let before = -1;
  let still_since = Date.now();
  for (;;) {
    const now = (await session.calls()).length;
    if (now !== before) [before, still_since] = [now, Date.now()];
    else if (Date.now() - still_since >= QUIET_MS) return;
    await new Promise((done) => setTimeout(done, 100));
  }
}
