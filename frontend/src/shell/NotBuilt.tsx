import { page_text } from "../texts/page_text";
import { Icon } from "../ui/Icon";

/**
 * Holds the place of a screen, or of a part of one (`level` 2, below the screen's own heading),
 * that this version of the page does not have yet.
 */
export function NotBuilt({ name, level = 1 }: { name: string; level?: 1 | 2 }) {
  const Heading = level === 1 ? "h1" : "h2";
  return (
    <section class="not-built">
      <Icon name="wrench" size={20} />
      <div>
        <Heading>{name}</Heading>
        <p>{page_text("nav.notBuilt")}</p>
      </div>
    </section>
  );
}
