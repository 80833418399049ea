import { clsx } from "clsx";
import { useId, useMemo, useState } from "preact/hooks";
import { format_date } from "../lib/format";
import type { Tone } from "../lib/tone";
import { format_percent } from "../texts/format_percent";
import { hover_keys } from "./chart_hover_keys";
import { nearest_index, sparkline_geometry, type SparkGeometry } from "./sparkline_geometry";
import { useBoxSize } from "./use_box_size";

export interface SparklineProps {
  values: readonly number[];
  /** One date per value; with them a full-size chart tells the value under the pointer. */
  dates?: readonly string[] | undefined;
  threshold?: number | null | undefined;
  tone?: Tone | undefined;
  label?: string | undefined;
  compact?: boolean | undefined;
}

const DOT_RADIUS = 3.5;
const TIP_RIGHT = 12;
const TIP_DOWN = 8;

function HoverMark({ geometry, index, value, height }: { geometry: SparkGeometry; index: number; value: number; height: number }) {
  const x = geometry.x(index);
  return (
    <g class="spark-hover">
      <line class="spark-cursor" x1={x} x2={x} y1={0} y2={height} />
      <circle class="spark-dot" cx={x} cy={geometry.y(value)} r={DOT_RADIUS} />
    </g>
  );
}

export function Sparkline({ values, dates, threshold, tone = "accent", label, compact }: SparklineProps) {
  const [box, size] = useBoxSize<HTMLDivElement>();
  const [hover, set_hover] = useState<number | null>(null);
  const fade = useId();
  const hoverable = !compact && dates !== undefined && dates.length === values.length && values.length > 0;
  // Not again at each move of the pointer: a long series takes a while.
  const geometry = useMemo(
    () => (size.width > 0 && size.height > 0 ? sparkline_geometry(values, { width: size.width, height: size.height, threshold, compact }) : null),
    [values, size.width, size.height, threshold, compact],
  );
  const hovered = hoverable && hover !== null && hover < values.length ? hover : null;
  const hovered_value = hovered === null ? undefined : values[hovered];

  const on_key = hover_keys(hovered, values.length, set_hover);
  const on_pointer = (event: PointerEvent) => {
    const left = (event.currentTarget as HTMLElement).getBoundingClientRect().left;
    set_hover(nearest_index(event.clientX - left, size.width, values.length));
  };
  const hide = () => set_hover(null);

  return (
    <div
      ref={box}
      class={clsx("spark", `tone-${tone}`, compact && "compact", values.length === 0 && "empty")}
      role="img"
      aria-label={label}
      tabIndex={hoverable ? 0 : undefined}
      onKeyDown={hoverable ? on_key : undefined}
      onPointerMove={hoverable ? on_pointer : undefined}
      onPointerLeave={hoverable ? hide : undefined}
      onBlur={hoverable ? hide : undefined}
    >
      {geometry && (
        <svg width={size.width} height={size.height} viewBox={`0 0 ${size.width} ${size.height}`} aria-hidden="true">
          <defs>
            <linearGradient id={fade} x1="0" y1="0" x2="0" y2="1">
              <stop class="spark-fade-from" offset="0" />
              <stop class="spark-fade-to" offset="1" />
            </linearGradient>
          </defs>
          <path class="spark-area" d={geometry.area} fill={`url(#${fade})`} />
          {geometry.thresholdY !== null && (
            <line class="spark-threshold" x1={0} x2={size.width} y1={geometry.thresholdY} y2={geometry.thresholdY} />
          )}
          <path class="spark-line" d={geometry.line} />
          {hovered !== null && hovered_value !== undefined && (
            <HoverMark geometry={geometry} index={hovered} value={hovered_value} height={size.height} />
          )}
        </svg>
      )}
      {geometry && hovered !== null && hovered_value !== undefined && (
        <div
          class="spark-tip"
          aria-live="polite"
          style={{ left: `${geometry.x(hovered) + TIP_RIGHT}px`, top: `${geometry.y(hovered_value) + TIP_DOWN}px` }}
        >
          <span class="spark-tip-date">{format_date(dates?.[hovered])}</span>
          <span class="spark-tip-value">{format_percent(hovered_value, 2)}</span>
        </div>
      )}
    </div>
  );
}
