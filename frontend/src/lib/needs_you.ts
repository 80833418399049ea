// Which release phases need the owner: the tray's tip and badge and the card's "Needs you" section
// count the same apps by it. A halted rollout waits on a decision the owner already took, and the
// card shows it among the releases on the move.

export function needs_you(phase: string): boolean {
  return phase === "rejected";
}
