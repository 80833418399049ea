import type { AppRecord } from "../lib/app_record";
import type { TabId } from "../lib/app_tabs";
import { ErrorBoundary } from "../shell/ErrorBoundary";
import { NotBuilt } from "../shell/NotBuilt";
import { page_text } from "../texts/page_text";
import { TAB_BODIES } from "./tab_bodies";

function Body({ app, tab }: { app: AppRecord; tab: TabId }) {
  const Drawn = TAB_BODIES[tab];
  return Drawn ? <Drawn app={app} /> : <NotBuilt name={page_text(`tab.${tab}`)} />;
}

/** A failing tab leaves the rest of the screen usable; another tab starts from scratch. */
export function TabBody({ app, tab }: { app: AppRecord; tab: TabId }) {
  return (
    <ErrorBoundary key={tab} where={`tab ${tab}`}>
      <Body app={app} tab={tab} />
    </ErrorBoundary>
  );
}
