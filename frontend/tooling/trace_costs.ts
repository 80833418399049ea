// Where the page's main thread spent a traced span, from a Chromium trace of the "devtools.timeline"
// categories (and their detailed part): style recalculation, layout, paint, and the rest of its tasks (script, with the
// garbage collection it causes).

interface TraceArgs {
  elementCount?: number;
  beginData?: Record<string, number>;
}

interface TraceEvent {
  name: string;
  ph: string;
  dur?: number;
  tid: number;
  args?: TraceArgs;
}

export interface MainThreadCosts {
  style: number;
  layout: number;
  paint: number;
  /** Task time that is none of the above. */
  script: number;
  /** Elements whose style was recalculated, and layout objects laid out, in the largest passes. */
  elements: number;
  layout_objects: number;
}

const PAINT = new Set(["PrePaint", "Paint", "Layerize", "UpdateLayer"]);

/** Costs of the main thread's tasks over the whole trace, in milliseconds. */
export function main_thread_costs(trace_text: string): MainThreadCosts {
  const events = (JSON.parse(trace_text) as { traceEvents: TraceEvent[] }).traceEvents;
  // The renderer's main thread is the one that recalculates style.
  const main = events.find((event) => event.name === "UpdateLayoutTree")?.tid;
  const within = events.filter((event) => event.tid === main && event.ph === "X");
  const total = (names: (name: string) => boolean) =>
    within.filter((event) => names(event.name)).reduce((sum, event) => sum + (event.dur ?? 0), 0) / 1000;
  const largest = (name: string, size: (args: TraceArgs) => number | undefined) =>
    Math.max(0, ...within.filter((event) => event.name === name).map((event) => size(event.args ?? {}) ?? 0));
  const style = total((name) => name === "UpdateLayoutTree");
  const layout = total((name) => name === "Layout");
  const paint = total((name) => PAINT.has(name));
  return {
    style,
    layout,
    paint,
    script: total((name) => name === "RunTask") - style - layout - paint,
    elements: largest("UpdateLayoutTree", (args) => args.elementCount),
    layout_objects: largest("Layout", (args) => args.beginData?.["totalObjects"]),
  };
}
