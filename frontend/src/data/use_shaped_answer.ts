// What a read's shape makes of an answer, once per answer. A big answer (thousands of locales, each
// with its pages and fields) takes the engine seconds to read on a busy machine: it is read in
// slices, one task each, so the page draws and answers in between; until the last slice there is
// no data yet.
import { useEffect, useState } from "preact/hooks";
import { read_counted_once_within, type Reader } from "../lib/answer_shape";

/** The longest one slice of reading holds the page. */
export const SLICE_MS = 40;

export interface ShapedAnswer<D> {
  data: D | null;
  left_out: number;
  /** The answer is still being read: its data is not known yet. */
  reading: boolean;
}

export function useShapedAnswer<D>(shape: Reader<D> | undefined, value: unknown): ShapedAnswer<D> {
  const [, set_slices_done] = useState(0);
  const read = shape === undefined || value === null ? { data: value as D | null, left_out: 0 } : read_counted_once_within(shape, value, SLICE_MS);
  const reading = read === null;
  useEffect(() => {
    if (!reading || shape === undefined) return undefined;
    let timer = setTimeout(function next_slice() {
      if (read_counted_once_within(shape, value, SLICE_MS) === null) timer = setTimeout(next_slice);
      else set_slices_done((count) => count + 1);
    });
    return () => clearTimeout(timer);
  }, [reading, shape, value]);
  return read === null ? { data: null, left_out: 0, reading } : { ...read, reading };
}
