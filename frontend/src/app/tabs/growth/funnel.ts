// The store funnel of one store's window: reach, installs and conversion, each with how the last
// half of the window compares with the first half.
import { number } from "../../../lib/answer_shape";
import type { GrowthSeries } from "../../../lib/store_data/growth";

type Values = readonly (number | null)[];

export interface FunnelFigures {
  /** Days in each compared half; 0 when the window is too short to compare. */
  half: number;
  /** Sums over the window; null when the days add up past what a number holds. */
  reach: number | null;
  installs: number | null;
  /** Installs per reach over the whole window, null for zero reach. */
  conversion: number | null;
  /** Percent change of the last half against the first. */
  reachChange: number | null;
  installsChange: number | null;
  /** Change of the conversion in percentage points. */
  conversionPoints: number | null;
}

// A change that is not finite (days that overflow the sum) cannot be told, like one over a zero base.
const one_decimal = (value: number) => number(Math.round(value * 10) / 10);

// A missing day counts as nothing reached and nothing installed.
const sum = (values: Values) => values.reduce<number>((total, value) => total + (value ?? 0), 0);

function half_days(days: number): number {
  return Math.floor(days / 2);
}

/** The last `half` days against the first `half` days, in percent with one decimal. */
export function series_change(values: Values): number | null {
  const half = half_days(values.length);
  if (half < 1) return null;
  const first = sum(values.slice(0, half));
  if (first === 0) return null;
  return one_decimal(((sum(values.slice(-half)) - first) / first) * 100);
}

/** Conversion of the last half minus that of the first, in points with one decimal. */
export function conversion_points(reach: Values, installs: Values): number | null {
  const half = half_days(reach.length);
  if (half < 1) return null;
  const [reach_first, reach_last] = [sum(reach.slice(0, half)), sum(reach.slice(-half))];
  if (reach_first === 0 || reach_last === 0) return null;
  const first = sum(installs.slice(0, half)) / reach_first;
  const last = sum(installs.slice(-half)) / reach_last;
  return one_decimal((last - first) * 100);
}

export function funnel_figures(series: Pick<GrowthSeries, "reach" | "installs">): FunnelFigures {
  const reach = number(sum(series.reach));
  const installs = number(sum(series.installs));
  return {
    half: half_days(series.reach.length),
    reach,
    installs,
    conversion: reach === null || installs === null || reach === 0 ? null : installs / reach,
    reachChange: series_change(series.reach),
    installsChange: series_change(series.installs),
    conversionPoints: conversion_points(series.reach, series.installs),
  };
}
