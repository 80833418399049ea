// The kinds of app a new folder can start as; the tool writes templates that fit the kind.
import type { ProjectProfile } from "../../host/host_records";

export const PROFILES: readonly ProjectProfile[] = ["app", "game", "subscription-app"];
