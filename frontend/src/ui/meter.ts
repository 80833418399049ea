/** A share as the percent a meter shows: clamped into 0..100; an unreadable share is an empty meter. */
export function meter_percent(share: number | null | undefined): number {
  if (share === null || share === undefined || Number.isNaN(share)) return 0;
  return Math.round(Math.min(1, Math.max(0, share)) * 1000) / 10;
}
