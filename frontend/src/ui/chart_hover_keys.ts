// The keys of a chart that tells the value of a day: the arrows step from day to day, Escape hides
// the tip, so the chart reads as well without a pointer.
import { step_hover } from "./sparkline_geometry";

export function hover_keys(hovered: number | null, count: number, set_hover: (index: number | null) => void): (event: KeyboardEvent) => void {
  return (event) => {
    if (event.key === "ArrowRight" || event.key === "ArrowLeft") {
      event.preventDefault();
      set_hover(step_hover(hovered, event.key, count));
    } else if (event.key === "Escape") set_hover(null);
  };
}
