import { page_text } from "../../texts/page_text";

/** "Show 3 more" while items are left out, "Show less" once the list is open. */
export function ShowMoreButton({ hidden, open, toggle }: { hidden: number; open: boolean; toggle: () => void }) {
  if (!open && hidden === 0) return null;
  return (
    <button type="button" class="link-btn pf-more" aria-expanded={open} onClick={toggle}>
      {open ? page_text("pf.less") : page_text("pf.more", { count: hidden })}
    </button>
  );
}
