// The program's own saved data as the settings show it: the read cache and the full reset.
import { hostApi } from "../host/host_api";

export function read_cache_info() {
  return hostApi.cacheInfo();
}

export function clear_read_cache() {
  return hostApi.clearCache();
}

/** Resolves to whether the user confirmed the reset. */
export function reset_program() {
  return hostApi.reset();
}
