// The icons of the app folders: the saved one at once, then the one the tool finds in the folder
// now. A folder that has none keeps what it showed; failures leave the store icon in its place.
import { hostApi } from "../host/host_api";
import type { ProjectView } from "../host/host_records";
import { text_member } from "../lib/text_member";
import type { ServiceState } from "./service_parts";

export function load_folder_icons(service: ServiceState, projects: readonly ProjectView[]): void {
  const known = service.state().icons;
  const fresh = projects.filter((project) => !project.missing && !(project.id in known));
  if (fresh.length === 0) return;
  service.set({ icons: { ...known, ...Object.fromEntries(fresh.map((project) => [project.id, null])) } });
  for (const { id } of fresh) {
    const show = (data: unknown) => {
      const url = text_member(data, "dataUrl");
      if (url !== null) service.set({ icons: { ...service.state().icons, [id]: url } });
    };
    void hostApi
      .cached("project.icon", id)
      .then((answer) => show(answer?.value?.data), () => {})
      .then(() => hostApi.call("project.icon", id))
      .then((result) => show(result?.data), () => {});
  }
}
