// What the health tab draws from the read: the worst devices on one scale, the launch metric, the
// App Store goals as tones and the TestFlight crash bars.
import { health_tone, PLAY_THRESHOLDS, type HealthTone } from "../../../lib/store_data/health";
import { page_text_or } from "../../../texts/page_text";
import type { AppleMetric, BetaCrash, PlayDevice } from "./health_data";

export const SHOWN_ISSUES = 6;
export const SHOWN_DEVICES = 6;
export const SHOWN_SIGNATURES = 5;
export const SHOWN_METRICS = 8;
export const SHOWN_BETA_BUILDS = 5;

export interface DeviceBar {
  model: string;
  /** The worse of the device's crash and ANR rates. */
  rate: number;
  /** The bar's length, 0 to 1. */
  share: number;
  tone: HealthTone;
}

const rate_of = (value: number | null | undefined): number => (typeof value === "number" && Number.isFinite(value) ? value : 0);

/**
 * The first devices with bars on one scale: the per-device threshold, or the worst device when it is
 * over it, so a full bar means "at the threshold" until a device passes it.
 */
export function device_bars(devices: readonly PlayDevice[] | null | undefined): DeviceBar[] {
  const shown = (devices ?? []).slice(0, SHOWN_DEVICES).map((device) => ({
    model: device.model ?? "?",
    rate: Math.max(rate_of(device.crash), rate_of(device.anr)),
  }));
  const scale = Math.max(PLAY_THRESHOLDS.deviceCrashRate, ...shown.map((device) => device.rate));
  return shown.map((device) => ({
    ...device,
    share: device.rate / scale,
    tone: health_tone(device.rate, PLAY_THRESHOLDS.deviceCrashRate),
  }));
}

/** The App Store's launch-time metric, if the diagnostics carry one. */
export function launch_metric(metrics: readonly AppleMetric[] | null | undefined): AppleMetric | null {
  return (metrics ?? []).find((metric) => `${metric.category ?? ""} ${metric.metric ?? ""}`.toLowerCase().includes("launch")) ?? null;
}

export function goal_tone(goal: string | null | undefined): HealthTone {
  if (goal === null || goal === undefined || goal === "") return "neutral";
  if (goal === "poor") return "bad";
  if (goal === "fair") return "warn";
  return "ok";
}

/** Apple's verdict on a metric in the page language; a verdict without a text shows as Apple names it. */
export const goal_text = (goal: string): string => page_text_or(`health.goal.${goal}`, goal);

/** A metric's name in the page language; a metric without a text shows as Apple names it. */
export const metric_name_text = (metric: string): string => page_text_or(`health.metric.${metric}`, metric);

/** Small values keep two decimals (1.42 s), large ones none (412 MB). */
export function metric_value_digits(value: number): number {
  return Math.abs(value) < 10 ? 2 : 0;
}

export interface BetaCrashBar {
  build: string;
  count: number;
  share: number;
}

export function beta_crash_bars(builds: readonly BetaCrash[] | null | undefined): BetaCrashBar[] {
  const shown = (builds ?? []).slice(0, SHOWN_BETA_BUILDS).map((entry) => ({ build: entry.build ?? "?", count: rate_of(entry.count) }));
  const largest = Math.max(1, ...shown.map((entry) => entry.count));
  return shown.map((entry) => ({ ...entry, share: entry.count / largest }));
}

/** The chip text key of a rate's tone. */
export function threshold_key(tone: HealthTone): string {
  if (tone === "bad") return "health.over";
  if (tone === "warn") return "health.near";
  if (tone === "ok") return "health.under";
  return "common.unknown";
}
