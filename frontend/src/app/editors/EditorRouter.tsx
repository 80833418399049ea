// Below the tabs that edit store fields: reads the app folder's editable data (a local read) and
// hands it to the editor of the tab's edit area.
import type { ComponentType } from "preact";
import { useRead } from "../../data/read_hooks";
import type { EditArea } from "../../data/unsaved_edits";
import type { AppRecord } from "../../lib/app_record";
import { page_text } from "../../texts/page_text";
import { Card } from "../../ui/Card";
import { Notice } from "../../ui/Notice";
import { Skeleton } from "../../ui/Skeleton";
import { UnusableNotice } from "../../ui/UnusableNotice";
import { AppInfoEditor } from "./appinfo/AppInfoEditor";
import { FolderListingEditor } from "./listings/FolderListingEditor";
import { ArtEditor } from "./art/ArtEditor";
import { CatalogEditor } from "./catalog/CatalogEditor";
import { TestFlightEditor } from "./testflight/TestFlightEditor";
import { EditScopeContext } from "./edit_scope";
import type { EditorProps } from "./editor_props";
import { is_edit_area, read_editable, type EditableProject } from "./editable_project";

const EDITORS: Record<EditArea, ComponentType<EditorProps>> = {
  appinfo: AppInfoEditor,
  listings: FolderListingEditor,
  art: ArtEditor,
  catalog: CatalogEditor,
  testflight: TestFlightEditor,
};

export const EDITABLE_METHOD = "project.editable";

function AreaEditor({ app, folder, area }: { app: AppRecord; folder: string; area: EditArea }) {
  const read = useRead(folder, EDITABLE_METHOD, { shape: read_editable });
  if (read.data === null) {
    if (read.error !== null) return <Notice tone="bad" text={page_text("ed.loadFailed", { error: read.error })} />;
    return <Card>{read.unusable ? <UnusableNotice /> : <Skeleton lines={4} />}</Card>;
  }
  const Editor = EDITORS[area];
  return (
    <EditScopeContext.Provider value={{ folder, area }}>
      <Editor app={app} folder={folder} data={read.data} after_save={() => void read.refresh(true)} />
    </EditScopeContext.Provider>
  );
}

/** Nothing for a tab that edits no store fields, or for an app whose folder is not there. */
export function EditorRouter({ app, tab }: { app: AppRecord; tab: string }) {
  if (!is_edit_area(tab) || app.project === null || app.project.missing) return null;
  return <AreaEditor key={`${app.target}:${tab}`} app={app} folder={app.target} area={tab} />;
}
