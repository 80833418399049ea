// The tab "listings": the folder's listing editor above the overview of its listing files, or the
// live texts' editor for a store app without a folder.
import { StoreOnlyListingEditor } from "../../editors/listings/StoreOnlyListingEditor";
import { EditorRouter } from "../../editors/EditorRouter";
import type { TabProps } from "../../tab_props";
import { ListingsOverview } from "./ListingsOverview";

export function ListingsTab({ app }: TabProps) {
  if (app.project === null) return <StoreOnlyListingEditor app={app} />;
  return (
    <div class="ls-tab">
      <EditorRouter app={app} tab="listings" />
      {!app.project.missing && <ListingsOverview app={app} project={app.project.id} />}
    </div>
  );
}
