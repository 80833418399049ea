// The app screen's "App info" tab: the editor of the folder's store settings.
import type { TabProps } from "../../tab_bodies";
import { EditorRouter } from "../EditorRouter";

export function AppInfoTabBody({ app }: TabProps) {
  return <EditorRouter app={app} tab="appinfo" />;
}
