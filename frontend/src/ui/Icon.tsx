import type { IconName, IconWeight } from "./icon_names";

export interface IconProps {
  name: IconName;
  weight?: IconWeight;
  size?: number;
  class?: string;
  /** Given, the icon is announced with it; without it the icon is decoration and hidden. */
  title?: string;
}

// The glyphs arrive with the icon set module; until then every name draws an empty frame.
export function Icon({ name, size = 16, class: extra, title }: IconProps) {
  return (
    <svg
      class={extra ? `icon ${extra}` : "icon"}
      data-icon={name}
      width={size}
      height={size}
      viewBox="0 0 256 256"
      role={title ? "img" : undefined}
      aria-label={title}
      aria-hidden={title ? undefined : "true"}
      focusable="false"
    />
  );
}
