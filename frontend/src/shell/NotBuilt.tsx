import { page_text } from "../texts/page_text";
import { Icon } from "../ui/Icon";

/** Holds the place of a screen that this version of the page does not have yet. */
export function NotBuilt({ name }: { name: string }) {
  return (
    <section class="not-built">
      <Icon name="wrench" size={20} />
      <div>
        <h1>{name}</h1>
        <p>{page_text("nav.notBuilt")}</p>
      </div>
    </section>
  );
}
