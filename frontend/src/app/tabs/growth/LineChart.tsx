// A day chart of a few lines with a hover that tells the real values: the traffic index of the
// analytics card and the keyword ranks of the ASO card.
import { clsx } from "clsx";
import type { ComponentChildren } from "preact";
import { useId, useMemo, useState } from "preact/hooks";
import { format_date } from "../../../lib/format";
import { page_clock } from "../../../lib/page_clock";
import { hover_keys } from "../../../ui/chart_hover_keys";
import { nearest_index } from "../../../ui/sparkline_geometry";
import { useBoxSize } from "../../../ui/use_box_size";
import { chart_height, date_labels, type Axis, type ChartShape } from "./chart_axes";
import { line_geometry, type LineGeometry } from "./line_chart_geometry";
import { display_cut } from "../../../lib/display_cut";

export interface ChartLine {
  label: string;
  /** What is drawn, one per day; null breaks the line. */
  values: readonly (number | null)[];
  /** The real value of a day as the tooltip and legend write it. */
  text: (index: number) => string;
}

export interface ChartEvent {
  index: number;
  date: string;
  subject: string;
}

export interface LineChartProps {
  label: string;
  shape: ChartShape;
  axis: Axis;
  tickText: (tick: number) => string;
  dates: readonly string[];
  lines: readonly ChartLine[];
  downwards?: boolean;
  /** A reference line, such as the index's 100. */
  baseline?: number;
  area?: boolean;
  /** A dot on every known value. */
  dots?: boolean;
  events?: readonly ChartEvent[];
  /** The legend's first item. */
  legendLead?: ComponentChildren;
  /** The legend's last item, when there are events. */
  eventsText?: string;
}

const HOVER_DOT = 3.5;
const VALUE_DOT = 2.5;
const EVENT_DOT = 4;
const TIP_RIGHT = 12;

const day_text = (date: string | undefined) => format_date(date, page_clock.now());

function Grid({ geometry, axis, tickText, baseline }: { geometry: LineGeometry; axis: Axis; tickText: (tick: number) => string; baseline: number | undefined }) {
  return (
    <g class="gr-grid">
      {axis.ticks.map((tick) => (
        <g key={tick}>
          <line x1={geometry.left} x2={geometry.right} y1={geometry.y(tick)} y2={geometry.y(tick)} />
          <text x={geometry.left - 6} y={geometry.y(tick)} text-anchor="end" dominant-baseline="middle">
            {tickText(tick)}
          </text>
        </g>
      ))}
      {baseline !== undefined && <line class="gr-baseline" x1={geometry.left} x2={geometry.right} y1={geometry.y(baseline)} y2={geometry.y(baseline)} />}
    </g>
  );
}

function DayLabels({ geometry, dates, width }: { geometry: LineGeometry; dates: readonly string[]; width: number }) {
  return (
    <g class="gr-days">
      {date_labels(dates.length, geometry.right - geometry.left || width).map((label) => (
        <text key={label.index} x={geometry.x(label.index)} y={geometry.bottom + 18} text-anchor={label.anchor}>
          {day_text(dates[label.index])}
        </text>
      ))}
    </g>
  );
}

// Charts that ask for dots mark each drawn day's value.
function ValueDots({ geometry, lines }: { geometry: LineGeometry; lines: readonly ChartLine[] }) {
  return (
    <>
      {lines.map((entry, line_index) =>
        (geometry.drawn[line_index] ?? []).map((index) => {
          const value = entry.values[index] ?? null;
          return value === null ? null : (
            <circle key={`${line_index}-${index}`} class={clsx("gr-dot", `gr-line-${line_index}`)} cx={geometry.x(index)} cy={geometry.y(value)} r={VALUE_DOT} />
          );
        }),
      )}
    </>
  );
}

function Events({ geometry, events }: { geometry: LineGeometry; events: readonly ChartEvent[] }) {
  return (
    <g class="gr-events">
      {events.map((event) => (
        <g key={`${event.index}-${event.subject}`}>
          <line x1={geometry.x(event.index)} x2={geometry.x(event.index)} y1={geometry.top} y2={geometry.bottom} />
          <circle cx={geometry.x(event.index)} cy={geometry.top} r={EVENT_DOT}>
            <title>{`${day_text(event.date)} · ${event.subject}`}</title>
          </circle>
        </g>
      ))}
    </g>
  );
}

/** The day under the pointer or the keys, and the handlers that move it. */
function useChartHover(geometry: LineGeometry | null, days: number) {
  const [hover, set_hover] = useState<number | null>(null);
  const hovered = hover !== null && hover < days ? hover : null;
  const on_pointer = (event: PointerEvent) => {
    if (!geometry) return;
    const left = (event.currentTarget as HTMLElement).getBoundingClientRect().left;
    set_hover(nearest_index(event.clientX - left - geometry.left, geometry.right - geometry.left, days));
  };
  return { hovered, on_key: hover_keys(hovered, days, set_hover), on_pointer, clear: () => set_hover(null) };
}

export function LineChart(props: LineChartProps) {
  const { label, shape, axis, dates, lines, downwards = false, events = [] } = props;
  const [box, size] = useBoxSize<HTMLDivElement>();
  const width = size.width;
  const height = chart_height(shape, width);
  const days = dates.length;
  // The hover re-renders the chart for each day it passes; the lines change only with the data or the width.
  const geometry = useMemo(
    () => (width > 0 ? line_geometry({ width, height, shape, days, lines: lines.map((entry) => entry.values), axis, downwards }) : null),
    [width, height, shape, days, lines, axis, downwards],
  );
  const { hovered, on_key, on_pointer, clear } = useChartHover(geometry, days);

  return (
    <div class="gr-chart">
      <div
        ref={box}
        class="gr-chart-box"
        style={{ height: `${height}px` }}
        role="img"
        aria-label={label}
        tabIndex={0}
        onKeyDown={on_key}
        onPointerMove={on_pointer}
        onPointerLeave={clear}
        onBlur={clear}
      >
        {geometry && <ChartDrawing {...props} geometry={geometry} width={width} height={height} hovered={hovered} />}
        {geometry && hovered !== null && <HoverTip geometry={geometry} width={width} dates={dates} lines={lines} events={events} hovered={hovered} />}
      </div>
      <Legend {...props} hovered={hovered} />
    </div>
  );
}

interface DrawingProps extends LineChartProps {
  geometry: LineGeometry;
  width: number;
  height: number;
  hovered: number | null;
}

function ChartDrawing({ geometry, width, height, hovered, axis, tickText, baseline, dates, lines, area = false, dots = false, events = [] }: DrawingProps) {
  const fade = useId();
  return (
    <svg width={width} height={height} viewBox={`0 0 ${width} ${height}`}>
      <defs>
        <linearGradient id={fade} x1="0" y1="0" x2="0" y2="1">
          <stop class="gr-fade-from" offset="0" />
          <stop class="gr-fade-to" offset="1" />
        </linearGradient>
      </defs>
      <Grid geometry={geometry} axis={axis} tickText={tickText} baseline={baseline} />
      <DayLabels geometry={geometry} dates={dates} width={width} />
      {area && <path class="gr-area" d={geometry.area} fill={`url(#${fade})`} />}
      {geometry.paths.map((path, index) => (
        <path key={lines[index]?.label} class={clsx("gr-line", `gr-line-${index}`)} d={path} />
      ))}
      {dots && <ValueDots geometry={geometry} lines={lines} />}
      <Events geometry={geometry} events={events} />
      {hovered !== null && (
        <g class="gr-hover">
          <line x1={geometry.x(hovered)} x2={geometry.x(hovered)} y1={geometry.top} y2={geometry.bottom} />
          {lines.map((entry, index) => {
            const value = entry.values[hovered];
            return value === null || value === undefined ? null : (
              <circle key={entry.label} class={`gr-line-${index}`} cx={geometry.x(hovered)} cy={geometry.y(value)} r={HOVER_DOT} />
            );
          })}
        </g>
      )}
    </svg>
  );
}

interface HoverTipProps {
  geometry: LineGeometry;
  width: number;
  dates: readonly string[];
  lines: readonly ChartLine[];
  events: readonly ChartEvent[];
  hovered: number;
}

function HoverTip({ geometry, width, dates, lines, events, hovered }: HoverTipProps) {
  const day_events = events.filter((event) => event.index === hovered);
  return (
    <div class="gr-tip" aria-live="polite" style={{ left: `${Math.min(geometry.x(hovered) + TIP_RIGHT, Math.max(0, width - 200))}px`, top: `${geometry.top}px` }}>
      <strong>{day_text(dates[hovered])}</strong>
      {lines.map((entry, index) => (
        <span key={entry.label} class={`gr-key-${index}`}>
          {entry.label}: {entry.text(hovered)}
        </span>
      ))}
      {day_events.map((event) => (
        <span key={event.subject} class="gr-tip-event">
          {event.subject}
        </span>
      ))}
    </div>
  );
}

function Legend({ legendLead, dates, lines, events = [], eventsText, hovered }: LineChartProps & { hovered: number | null }) {
  return (
    <ul class="gr-legend">
      {legendLead && <li class="gr-legend-lead">{legendLead}</li>}
      {hovered !== null && <li class="gr-legend-date">{day_text(dates[hovered])}</li>}
      {lines.map((entry, index) => (
        <li key={entry.label} class={`gr-key-${index}`}>
          <span class="gr-swatch" aria-hidden="true" />
          {display_cut(entry.label)}
          {hovered !== null && <b>{entry.text(hovered)}</b>}
        </li>
      ))}
      {events.length > 0 && eventsText && <li class="gr-legend-events">{eventsText}</li>}
    </ul>
  );
}
