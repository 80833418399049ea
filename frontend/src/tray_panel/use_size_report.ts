// Tells the host the panel's size once it is laid out and whenever it changes.
import type { RefObject } from "preact";
import { useLayoutEffect, useRef } from "preact/hooks";
import type { PanelHost } from "./panel_host";
import { size_to_report, type PanelSize } from "./panel_size";

export function useSizeReport(host: PanelHost, panel: RefObject<HTMLElement>, drawn: boolean): void {
  const reported = useRef<PanelSize | null>(null);
  useLayoutEffect(() => {
    const element = panel.current;
    if (!drawn || !element) return;
    const report = () => {
      const { width, height } = element.getBoundingClientRect();
      const size = size_to_report({ width, height }, reported.current);
      if (!size) return;
      reported.current = size;
      host.ready(size.width, size.height);
    };
    report();
    const observer = new ResizeObserver(report);
    observer.observe(element);
    return () => observer.disconnect();
  }, [host, panel, drawn]);
}
