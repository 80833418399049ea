import ICON_SET from "virtual:icon-set";
import type { IconName, IconWeight } from "./icon_names";

export interface IconProps {
  name: IconName;
  weight?: IconWeight | undefined;
  size?: number | undefined;
  class?: string | undefined;
  /** Given, the icon is announced with it; without it the icon is decoration and hidden. */
  title?: string | undefined;
}

const WEIGHT_INDEX: Readonly<Record<IconWeight, number>> = { regular: 0, fill: 1, bold: 2 };

export function Icon({ name, weight = "regular", size = 16, class: extra, title }: IconProps) {
  const paths = ICON_SET[name][WEIGHT_INDEX[weight]] ?? [];
  return (
    <svg
      class={extra ? `icon ${extra}` : "icon"}
      data-icon={name}
      width={size}
      height={size}
      viewBox="0 0 256 256"
      fill="currentColor"
      role={title ? "img" : undefined}
      aria-label={title}
      aria-hidden={title ? undefined : "true"}
      focusable="false"
    >
      {title && <title>{title}</title>}
      {paths.map((data, index) => (
        <path key={index} d={data} />
      ))}
    </svg>
  );
}
