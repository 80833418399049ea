import { page_text } from "../texts/page_text";
import { Icon } from "./Icon";

const STARS = [1, 2, 3, 4, 5] as const;

/** A rating as five stars, the first n filled; read as one image by its label. */
export function Stars({ n, label }: { n: number; label?: string }) {
  const filled = Math.round(Math.min(5, Math.max(0, Number.isNaN(n) ? 0 : n)));
  return (
    <span class="stars" role="img" aria-label={label ?? page_text("reviews.starsAria", { count: filled })}>
      {STARS.map((star) => (
        <Icon key={star} name="star" weight={star <= filled ? "fill" : "regular"} size={14} class={star <= filled ? "on" : undefined} />
      ))}
    </span>
  );
}
