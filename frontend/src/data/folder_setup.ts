// Bringing an app folder into the workspace: an existing one, a new one from a store app's profile,
// or one made from a fastlane folder. Each answers the folder added, or null when the user cancelled.
import { hostApi } from "../host/host_api";
import type { ProjectProfile } from "../host/host_records";

export function add_existing_folder() {
  return hostApi.addProject();
}

export function init_folder(profile: ProjectProfile) {
  return hostApi.initProject(profile);
}

export function import_fastlane_folder(profile: ProjectProfile | null = null) {
  return hostApi.importFastlane(profile);
}

/** Takes the folder off the workspace's list; the folder itself stays on disk. */
export function remove_folder(id: string) {
  return hostApi.removeProject(id);
}

/** Asks the user where a missing folder went; the folder as found, or null when cancelled. */
export function locate_folder(id: string) {
  return hostApi.locateProject(id);
}
