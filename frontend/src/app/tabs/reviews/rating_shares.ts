// Each star rating's share of all ratings, for the bars of the ratings block: a bar shows how much
// of the whole its rating is, so five equal counts draw five fifths, not five full bars.
export function rating_shares(by_star: readonly number[]): number[] {
  const all = by_star.reduce((sum, count) => sum + count, 0);
  return by_star.map((count) => (all > 0 ? count / all : 0));
}
