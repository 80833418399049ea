import { shorten_home } from "../../lib/home_path";
import { page_text } from "../../texts/page_text";
import { Chip } from "../../ui/Chip";
import { Icon } from "../../ui/Icon";
import { Section } from "../../ui/Section";
import type { DepsActions } from "./deps_actions";
import type { AndroidSdk } from "./local_tools";

export const ANDROID_STUDIO_PAGE = "https://developer.android.com/studio";

function FoundSdk({ sdk, home }: { sdk: AndroidSdk; home: string | null }) {
  return (
    <>
      <Chip tone="ok" text={page_text("deps.installed")} />
      <dl class="deps-facts">
        <dt>{page_text("deps.sdkPath")}</dt>
        <dd class="selectable" title={sdk.path}>
          {shorten_home(sdk.path, home)}
        </dd>
        <dt>{page_text("deps.sdkFrom")}</dt>
        <dd>{sdk.source}</dd>
      </dl>
    </>
  );
}

function MissingSdk({ sdk, home, actions }: { sdk: AndroidSdk; home: string | null; actions: DepsActions }) {
  return (
    <>
      <div class="deps-sdk-head">
        <Chip tone="warn" text={page_text("deps.missing")} />
        <button type="button" class="btn" onClick={() => actions.open(ANDROID_STUDIO_PAGE)}>
          <Icon name="external" />
          {page_text("deps.getIt")}
        </button>
      </div>
      <p>{page_text("deps.sdkNone")}</p>
      <ul class="deps-checked">
        {sdk.checked.map((place) => (
          <li key={place} class="selectable">
            {shorten_home(place, home)}
          </li>
        ))}
      </ul>
    </>
  );
}

export function AndroidSdkSection({ sdk, home, actions }: { sdk: AndroidSdk; home: string | null; actions: DepsActions }) {
  return (
    <Section id="android-sdk" title={page_text("deps.sdkTitle")} icon="phone" sub={page_text("deps.sdkSub")}>
      {sdk.path ? <FoundSdk sdk={sdk} home={home} /> : <MissingSdk sdk={sdk} home={home} actions={actions} />}
    </Section>
  );
}
