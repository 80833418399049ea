// The size the page reports for its window, in CSS pixels: the panel's own bounds, whole pixels.
export const PANEL_MIN_WIDTH = 230;
export const PANEL_MAX_WIDTH = 380;
export const PANEL_MAX_HEIGHT = 860;

export interface PanelSize {
  width: number;
  height: number;
}

/** Rounded up so the window never cuts a fraction of the border, and kept inside the panel's bounds. */
export function panel_size(width: number, height: number): PanelSize {
  return {
    width: Math.min(Math.max(Math.ceil(width), PANEL_MIN_WIDTH), PANEL_MAX_WIDTH),
    height: Math.min(Math.max(Math.ceil(height), 0), PANEL_MAX_HEIGHT),
  };
}

/** The size to report, or null when the host already has it. */
export function size_to_report(measured: PanelSize, last: PanelSize | null): PanelSize | null {
  const size = panel_size(measured.width, measured.height);
  return last && last.width === size.width && last.height === size.height ? null : size;
}
