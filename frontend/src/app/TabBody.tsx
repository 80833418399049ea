import type { AppRecord } from "../lib/app_record";
import type { TabId } from "../lib/app_tabs";
import { ErrorBoundary } from "../shell/ErrorBoundary";
import { EditorRouter } from "./editors/EditorRouter";
import { LeftOutNotice } from "./LeftOutNotice";
import { TAB_BODIES } from "./tab_bodies";

// The listings tab places its editor itself: above its overview, in place of it for store-only apps.
const EDITOR_AFTER_BODY: ReadonlySet<TabId> = new Set(["appinfo", "catalog", "testflight", "art"]);

function Body({ app, tab }: { app: AppRecord; tab: TabId }) {
  const Drawn = TAB_BODIES[tab];
  return (
    <>
      <Drawn app={app} />
      {EDITOR_AFTER_BODY.has(tab) && <EditorRouter app={app} tab={tab} />}
    </>
  );
}

/** A failing tab leaves the rest of the screen usable; another tab starts from scratch. */
export function TabBody({ app, tab }: { app: AppRecord; tab: TabId }) {
  return (
    <ErrorBoundary key={tab} where={`tab ${tab}`}>
      <LeftOutNotice>
        <Body app={app} tab={tab} />
      </LeftOutNotice>
    </ErrorBoundary>
  );
}
