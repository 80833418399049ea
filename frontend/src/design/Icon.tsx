import type { ComponentChildren } from "preact";

export interface IconProps {
  size?: number;
  class?: string;
}

/** The frame every line icon shares: a 24-unit grid drawn in the current text colour. */
export function Icon({ size = 16, class: extra, children }: IconProps & { children: ComponentChildren }) {
  return (
    <svg
      class={extra ? `icon ${extra}` : "icon"}
      width={size}
      height={size}
      viewBox="0 0 24 24"
      fill="none"
      stroke="currentColor"
      stroke-width="2"
      stroke-linecap="round"
      stroke-linejoin="round"
      aria-hidden="true"
      focusable="false"
    >
      {children}
    </svg>
  );
}
