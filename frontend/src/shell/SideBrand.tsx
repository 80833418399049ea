import { LogoMark } from "../design/LogoMark";
import { page_text } from "../texts/page_text";
import { Icon } from "../ui/Icon";
import { KeyCaps } from "../ui/KeyCaps";
import { modifier_label } from "../ui/modifier_label";

export function SideBrand({ debug, onPalette }: { debug: boolean; onPalette: () => void }) {
  return (
    <div class="side-top">
      <div class="brand">
        <LogoMark size={24} />
        <span class="brand-name">ferroquill</span>
        {debug && <span class="brand-dev">DEV</span>}
      </div>
      <button type="button" class="side-search" onClick={onPalette}>
        <Icon name="search" />
        <span class="side-search-label">{page_text("palette.button")}</span>
        <KeyCaps keys={[modifier_label(), "K"]} />
      </button>
    </div>
  );
}
