// Reads of one app folder that need nothing but the folder: no parameters, no job name.
import { hostApi } from "./host_api";

function folder_read(method: string) {
  return <D = unknown>(projectId: string) => hostApi.call<D>(method, projectId);
}

export const projectReads = {
  icon: folder_read("project.icon"),
  listings: folder_read("project.listings"),
  drafts: folder_read("reviews.drafts"),
  listingText: folder_read("project.listing_text"),
  declarations: folder_read("project.declarations"),
  renders: folder_read("project.renders"),
};
