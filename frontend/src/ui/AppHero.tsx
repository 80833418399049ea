import { clsx } from "clsx";
import type { ComponentChildren } from "preact";
import { MISSING } from "../lib/format";
import type { ReleaseEntry } from "../lib/release_model";
import { page_text } from "../texts/page_text";
import { AppIcon } from "./AppIcon";
import type { CallToAction } from "./call_to_action";
import { CallToActionButton } from "./CallToActionButton";
import { HeroScreenshots } from "./HeroScreenshots";
import { Pipeline, type StoresOn } from "./Pipeline";
import { useTintHue } from "./tint_hue";

export interface AppHeroProps {
  name: string;
  /** The icon image's address; without one the initials stand in. */
  icon?: string | null | undefined;
  /** The app folder's id; the full hero shows its screenshots. */
  folderId?: string | null | undefined;
  idLine?: ComponentChildren;
  badges?: ComponentChildren;
  links?: ComponentChildren;
  releases: readonly ReleaseEntry[];
  stores: StoresOn;
  action: CallToAction;
  /** Receives the call-to-action when it is pressed. */
  onAction: (action: CallToAction) => void;
  nextVersion?: string | null | undefined;
  /** Extra content under the foot of the full hero. */
  children?: ComponentChildren;
  onContextMenu?: ((event: MouseEvent) => void) | undefined;
  compact?: boolean | undefined;
}

export function AppHero(props: AppHeroProps) {
  const { name, icon, compact } = props;
  const hue = useTintHue(name, icon);
  const cta = <CallToActionButton action={props.action} onOpen={props.onAction} />;
  return (
    <section
      class={clsx("hero", compact && "compact")}
      style={{ "--tint-h": String(hue) }}
      aria-label={name}
      onContextMenu={props.onContextMenu}
    >
      <div class="hero-main">
        <div class="hero-id">
          <AppIcon name={name} image={icon} class="hero-icon" />
          <div class="hero-names">
            <h1 class="hero-name">{name}</h1>
            {props.badges && <div class="hero-badges">{props.badges}</div>}
            {props.idLine && <div class="hero-ids">{props.idLine}</div>}
            {props.links && <div class="hero-links">{props.links}</div>}
          </div>
          {compact && cta}
        </div>
        {!compact && (
          <>
            <Pipeline releases={props.releases} stores={props.stores} size="lg" />
            <div class="hero-foot">
              <span class="hero-next">
                <span class="muted">{page_text("pf.next")}</span> {props.nextVersion?.trim() || MISSING}
              </span>
              {cta}
            </div>
            {props.children}
          </>
        )}
      </div>
      {!compact && props.folderId && <HeroScreenshots folder={props.folderId} />}
    </section>
  );
}
