// Where a menu of a measured size goes so that it stays inside the window.

export const SCREEN_MARGIN = 8;
/** Submenus overlap their row sideways and start a little above it, so the first item lines up. */
export const SUBMENU_OVERLAP = 4;
export const SUBMENU_RAISE = 5;

export interface Point {
  x: number;
  y: number;
}

export interface Size {
  width: number;
  height: number;
}

export interface RowEdges {
  left: number;
  right: number;
  top: number;
}

function clamp_axis(start: number, extent: number, room: number): number {
  return Math.min(Math.max(start, SCREEN_MARGIN), Math.max(SCREEN_MARGIN, room - extent - SCREEN_MARGIN));
}

/** A pinned panel's stored position, kept the margin inside the window. */
export function clamp_into_view(position: Point, size: Size, view: Size): Point {
  return { x: clamp_axis(position.x, size.width, view.width), y: clamp_axis(position.y, size.height, view.height) };
}

/** A root menu at the pointer: it opens towards the room there is, flipping at the right and bottom edges. */
export function place_at_point(point: Point, size: Size, view: Size): Point {
  const flip = (start: number, extent: number, room: number) =>
    start + extent + SCREEN_MARGIN > room ? start - extent : start;
  return clamp_into_view(
    { x: flip(point.x, size.width, view.width), y: flip(point.y, size.height, view.height) },
    size,
    view,
  );
}

/** A submenu beside its row: to the right when it fits, else to the left. */
export function place_beside_row(row: RowEdges, size: Size, view: Size): Point {
  const right = row.right - SUBMENU_OVERLAP;
  const x =
    right + size.width + SCREEN_MARGIN <= view.width
      ? right
      : Math.max(SCREEN_MARGIN, row.left + SUBMENU_OVERLAP - size.width);
  return { x, y: clamp_axis(row.top - SUBMENU_RAISE, size.height, view.height) };
}
