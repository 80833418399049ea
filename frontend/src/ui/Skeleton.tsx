import { page_text } from "../texts/page_text";

// Uneven widths read as text that is still coming rather than as empty boxes.
const LINE_WIDTHS = [92, 76, 84, 58, 70] as const;

export function Skeleton({ lines = 3, block = false }: { lines?: number; block?: boolean }) {
  return (
    <div class="skeleton" role="status" aria-busy="true" aria-label={page_text("common.loading")}>
      {block && <div class="sk-block" />}
      {Array.from({ length: Math.max(0, lines) }, (_, index) => (
        <div key={index} class="sk-line" style={{ width: `${LINE_WIDTHS[index % LINE_WIDTHS.length]}%` }} />
      ))}
    </div>
  );
}
