import clsx from "clsx";
import { initials } from "../lib/names";
import { mono_icon_background } from "./mono_icon";

export interface AppIconProps {
  name: string;
  image?: string | null | undefined;
  class?: string;
}

/** The app's picture, or its initials on a tile tinted by its name; the name beside it is what is read. */
export function AppIcon({ name, image, class: extra }: AppIconProps) {
  if (image) return <img class={clsx("app-icon", extra)} src={image} alt="" draggable={false} />;
  return (
    <span class={clsx("app-icon mono", extra)} style={{ backgroundImage: mono_icon_background(name) }} aria-hidden="true">
      {initials(name)}
    </span>
  );
}
