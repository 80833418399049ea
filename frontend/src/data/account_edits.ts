// Changes to the store accounts, their studios and which accounts an app folder reads with. The
// data provider loads its lists again when the host says they changed.
import { hostApi } from "../host/host_api";
import type { StudioColor } from "../host/host_records";

export function add_play_account(label: string, studio: string | null = null) {
  return hostApi.addPlayAccount(label, studio);
}

export function add_apple_account(label: string, key_id: string, issuer_id: string, studio: string | null = null) {
  return hostApi.addAppleAccount(label, key_id, issuer_id, studio);
}

export function update_account(id: string, label: string, studio?: string | null) {
  return hostApi.updateAccount(id, label, studio);
}

export function set_play_developer(id: string, developer_id?: string | null) {
  return hostApi.setPlayDeveloper(id, developer_id);
}

export function remove_account(id: string) {
  return hostApi.removeAccount(id);
}

export function set_folder_accounts(folder: string, play?: string | null, apple?: string | null) {
  return hostApi.setProjectAccounts(folder, play, apple);
}

/** A new studio when `id` is null. */
export function save_studio(id: string | null, name: string, color: StudioColor) {
  return hostApi.saveStudio(id, name, color);
}

export function remove_studio(id: string) {
  return hostApi.removeStudio(id);
}

/** Picks a logo for the studio, or takes it away. */
export function set_studio_logo(id: string, clear = false) {
  return hostApi.studioLogo(id, clear);
}
