import clsx from "clsx";
import type { Studio } from "../host/host_records";
import { initials } from "../lib/names";

export interface StudioMarkProps {
  studio: Pick<Studio, "name" | "color" | "logo"> | null | undefined;
  size?: "sm" | "md";
}

/** The studio's logo, else its initials in its colour; an app without a studio gets an empty mark. */
export function StudioMark({ studio, size = "sm" }: StudioMarkProps) {
  if (!studio) return <span class={clsx("studio-mark none", size)} aria-hidden="true" />;
  if (studio.logo) return <img class={clsx("studio-mark", size)} src={studio.logo} alt="" draggable={false} />;
  return (
    <span class={clsx("studio-mark", `studio-${studio.color}`, size)} aria-hidden="true">
      {initials(studio.name)}
    </span>
  );
}
