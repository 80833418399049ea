import { page_text } from "../texts/page_text";
import { Icon } from "../ui/Icon";

/** Holds the place of a screen or an overlay that this version of the page does not have yet. */
export function NotBuilt({ name }: { name: string }) {
  return (
    <section class="not-built" aria-label={name}>
      <Icon name="wrench" size={20} />
      <p>
        <strong>{name}</strong> · {page_text("nav.notBuilt")}
      </p>
    </section>
  );
}
