// Elements of tool answers that no reader could take, reported by each read of a view to the part
// that says so once (a tab): junk in a list must not pass for a shorter list.
import { createContext } from "preact";
import { useContext, useEffect } from "preact/hooks";

/** Takes the count of one read key; 0 withdraws it. */
export type LeftOutReport = (key: string, count: number) => void;

export const LeftOutContext = createContext<LeftOutReport | null>(null);

export function useLeftOutReport(key: string, count: number): void {
  const report = useContext(LeftOutContext);
  useEffect(() => {
    if (report === null || count === 0) return undefined;
    report(key, count);
    return () => report(key, 0);
  }, [report, key, count]);
}
