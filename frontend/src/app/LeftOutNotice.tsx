// Above a tab: how many elements of its answers no reader could take, summed over its reads.
import type { ComponentChildren } from "preact";
import { useCallback, useState } from "preact/hooks";
import { LeftOutContext } from "../data/left_out_reports";
import { page_text } from "../texts/page_text";
import { Notice } from "../ui/Notice";

type Counts = Readonly<Record<string, number>>;

function with_count(counts: Counts, key: string, count: number): Counts {
  if ((counts[key] ?? 0) === count) return counts;
  const { [key]: _dropped, ...rest } = counts;
  return count === 0 ? rest : { ...rest, [key]: count };
}

export function LeftOutNotice({ children }: { children: ComponentChildren }) {
  const [counts, set_counts] = useState<Counts>({});
  const report = useCallback((key: string, count: number) => set_counts((previous) => with_count(previous, key, count)), []);
  const total = Object.values(counts).reduce((sum, count) => sum + count, 0);
  return (
    <LeftOutContext.Provider value={report}>
      {total > 0 && (
        <div class="read-left-out">
          <Notice tone="warn" text={page_text("read.leftOut", { count: total })} />
        </div>
      )}
      {children}
    </LeftOutContext.Provider>
  );
}
