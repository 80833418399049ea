// Which lines of a long list of equal lines (a row of cards, a table row) to draw: those in the
// scrolling view and a margin around it, plus the line holding the keyboard focus wherever it is
// and the lines next to it, and the list's first and last items, so that Tab and Shift+Tab always
// find the next item drawn, from the item before and from the list before or after. Far from the
// view and the focus only those two items of the edge lines are drawn, not their whole lines: every
// keystroke in a search changes them, and a line of cards is some hundreds of elements to build.
// The lines left out are drawn as gaps of their height, so the list keeps its size and the
// scroll bar its meaning.
import type { LineMetrics } from "./line_heights";

export interface LineWindowInput {
  lines: number;
  /** A line's height with the gap that follows it, in pixels; above 0. */
  lineHeight: number;
  /** The list's top edge below the view's top edge (negative once scrolled past it). */
  top: number;
  viewHeight: number;
  /** How far beyond each edge of the view lines are drawn too. */
  margin: number;
  /** The line with the focus, drawn with its neighbours even out of view; or null. */
  keep: number | null;
  /** Whether the list's first and last items are drawn wherever they are; true unless said. */
  edges?: boolean;
}

/** `edge`: of this one line only its first item (the list's first line) or its last (the list's last line). */
export type WindowPart = { kind: "lines"; from: number; to: number; edge?: Edge } | { kind: "gap"; lines: number };
type Edge = "first" | "last";

function clamp(value: number, lines: number): number {
  return Math.min(lines, Math.max(0, value));
}

/** The list from top to bottom as drawn runs of lines (`to` excluded) and the gaps between them. */
export function line_window({ lines, lineHeight, top, viewHeight, margin, keep, edges = true }: LineWindowInput): WindowPart[] {
  const from = clamp(Math.floor((-top - margin) / lineHeight), lines);
  const to = clamp(Math.ceil((-top + viewHeight + margin) / lineHeight), lines);
  const runs: Run[] = from < to ? [[from, to]] : [];
  if (keep !== null && keep >= 0 && keep < lines) runs.push([Math.max(0, keep - 1), Math.min(lines, keep + 2)]);
  if (lines > 0 && edges) runs.push([0, 1, "first"], [lines - 1, lines, "last"]);
  return window_of(runs, lines);
}

type Run = [from: number, to: number, edge?: Edge];

/** Runs of drawn lines, in any order and overlapping or not, as the parts of a list of `lines`. */
function window_of(runs: Run[], lines: number): WindowPart[] {
  runs.sort((a, b) => a[0] - b[0]);
  const parts: WindowPart[] = [];
  let next = 0;
  for (const [start, end, edge] of runs) {
    const last = parts[parts.length - 1];
    // The same run twice (an edge item both of two windows draw) is drawn once, not whole.
    if (last?.kind === "lines" && last.edge === edge && last.from === start && end <= last.to) continue;
    // An edge line next to other drawn lines is drawn whole with them.
    if (start <= next && last?.kind === "lines") parts[parts.length - 1] = { kind: "lines", from: last.from, to: Math.max(last.to, end) };
    else {
      if (start > next) parts.push({ kind: "gap", lines: start - next });
      parts.push(edge ? { kind: "lines", from: start, to: end, edge } : { kind: "lines", from: start, to: end });
    }
    next = Math.max(next, end);
  }
  if (next < lines) parts.push({ kind: "gap", lines: lines - next });
  return parts;
}

export type WindowSlot = { kind: "gap"; line: number; lines: number } | { kind: "item"; index: number };

/** The window as the view draws it: each drawn item by its number, each gap by its first line. */
export function window_slots(parts: readonly WindowPart[], perLine: number, count: number): WindowSlot[] {
  const slots: WindowSlot[] = [];
  let line = 0;
  for (const part of parts) {
    if (part.kind === "gap") {
      slots.push({ kind: "gap", line, lines: part.lines });
      line += part.lines;
      continue;
    }
    const end = Math.min(count, part.to * perLine);
    const start = part.edge === "last" ? end - 1 : part.from * perLine;
    const stop = part.edge === "first" ? Math.min(end, start + 1) : end;
    for (let index = start; index < stop; index++) slots.push({ kind: "item", index });
    line = part.to;
  }
  return slots;
}

/** How many lines the parts span, drawn and not. */
function span(parts: readonly WindowPart[]): number {
  let lines = 0;
  for (const part of parts) lines = part.kind === "gap" ? lines + part.lines : part.to;
  return lines;
}

/**
 * Whether the drawn window already holds every item `needed` draws, over as many lines: then it
 * stays as it is. A window redrawn for every pixel the view moves turns back and forth where a line
 * drawn in place of its gap, taller or shorter than the gap said, moves the view past its edge again.
 */
export function window_covers(drawn: readonly WindowPart[], needed: readonly WindowPart[]): boolean {
  if (span(drawn) !== span(needed)) return false;
  const runs = drawn.filter((part) => part.kind === "lines");
  return needed.every((part) => {
    if (part.kind === "gap") return true;
    return runs.some((run) => {
      if (run.kind !== "lines") return false;
      if (run.edge === undefined) return run.from <= part.from && part.to <= run.to;
      return part.edge === run.edge && run.from === part.from;
    });
  });
}

/** The lines either window draws, when both span as many lines; else those `needed` draws. */
export function window_union(drawn: readonly WindowPart[], needed: readonly WindowPart[]): WindowPart[] {
  const lines = span(needed);
  if (span(drawn) !== lines) return [...needed];
  const runs = [...drawn, ...needed].flatMap((part): Run[] => (part.kind === "gap" ? [] : part.edge ? [[part.from, part.to, part.edge]] : [[part.from, part.to]]));
  return window_of(runs, lines);
}

/**
 * Whether every run of lines the drawn window holds, its edge items aside, meets a run `wanted`
 * draws: a run the view left by more than a margin (scrolled on past the list, into a list below
 * it) is taken away, not kept for a view that no longer comes near it.
 */
export function window_near(drawn: readonly WindowPart[], wanted: readonly WindowPart[]): boolean {
  const runs = wanted.filter((part) => part.kind === "lines" && part.edge === undefined);
  return drawn.every(
    (part) => part.kind === "gap" || part.edge !== undefined || runs.some((run) => run.kind === "lines" && run.from < part.to && part.from < run.to),
  );
}

/** The window drawn now, how many items made a line then and whether only the lines in view. */
export interface DrawnWindow {
  parts: WindowPart[];
  perLine: number;
  narrow: boolean;
}

export interface WindowInputs {
  count: number;
  metrics: LineMetrics;
  /** The view as `line_window` counts it (see `view_lines`). */
  view: { top: number; height: number };
  /** Only the lines in view, no margins. */
  narrow: boolean;
  edges: boolean;
  /** The line with the focus, else the item held drawn (one to reveal, the chosen one). */
  keep: number | null;
  held: number | null;
  drawn: DrawnWindow;
}

/**
 * The window moves once the view comes within half a margin of its edge, and then by a whole one;
 * lines the view left far behind go.
 */
export function next_window({ count, metrics, view, narrow, edges, keep, held, drawn }: WindowInputs): WindowPart[] {
  const { height, perLine } = metrics;
  const lines = Math.ceil(count / Math.max(1, perLine));
  const margin = narrow ? 0 : view.height;
  const kept = keep ?? (held === null ? null : Math.floor(held / Math.max(1, perLine)));
  const around = (reach: number) => line_window({ lines, lineHeight: Math.max(1, height), top: view.top, viewHeight: view.height, margin: reach, keep: kept, edges });
  if (drawn.perLine !== perLine) return around(margin);
  // Lines drawn in place of their gaps, taller or shorter than those said, move the view among the
  // lines. Margins take that up: the window stays while it holds half of them. The lines in view
  // alone keep those drawn so far, else a line that moved the view out of itself, taken back, would
  // move it back in, and so on without end.
  if (narrow) return drawn.narrow ? window_union(drawn.parts, around(0)) : around(0);
  const wanted = around(margin);
  return margin > 0 && window_covers(drawn.parts, around(margin / 2)) && window_near(drawn.parts, wanted) ? drawn.parts : wanted;
}
