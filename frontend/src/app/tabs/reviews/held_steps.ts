// Which presses of a held step key (j, k) the inbox takes. A page slower than the key's repeat
// rate gets the repeats piled up behind each step; replayed one by one they would keep the list
// moving long after the key is let go. A repeat is taken only once the last step's frame is painted,
// and only if the person pressed it after that paint: WebKitGTK paints between the presses it
// had queued, so a frame painted since the last step alone does not tell a fresh repeat from one
// that waited in the queue. When the press was made is its time stamp; an engine may take that
// from another clock than the page's, ahead by a steady amount, which the steps learn from the
// presses themselves: a press is handled after it is made, never before, so its stamp runs ahead
// of the page's clock by the offset at most.

export interface StepPress {
  key: string;
  /** A repeat of the held key: marked as one, or no release of the key since its last step. */
  held: boolean;
  /** The event's time stamp. */
  stamp: number;
  /** The page's clock when the press is handled. */
  now: number;
}

export interface HeldSteps {
  /** The most a press's stamp ran ahead of the page's clock; null before the first press. */
  ahead: number | null;
  /** The last step taken: its number, its key and when its frame was painted (null until then). */
  last: { step: number; key: string; painted: number | null } | null;
}

export const NO_STEPS: HeldSteps = { ahead: null, last: null };

/** Whether the press steps, and what the steps know after it. */
export function take_step(steps: HeldSteps, press: StepPress): { take: boolean; steps: HeldSteps } {
  const ahead = Math.max(steps.ahead ?? Number.NEGATIVE_INFINITY, press.stamp - press.now);
  const { last } = steps;
  const made_before_paint = last !== null && (last.painted === null || press.stamp - ahead < last.painted);
  if (press.held && last?.key === press.key && made_before_paint) return { take: false, steps: { ...steps, ahead } };
  return { take: true, steps: { ahead, last: { step: (last?.step ?? 0) + 1, key: press.key, painted: null } } };
}

/** The steps once the frame of step number `step` is painted at `now`; a later step waits for its own. */
export function step_painted(steps: HeldSteps, step: number, now: number): HeldSteps {
  if (steps.last?.step !== step || steps.last.painted !== null) return steps;
  return { ...steps, last: { ...steps.last, painted: now } };
}
