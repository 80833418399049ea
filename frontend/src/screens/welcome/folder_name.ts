import type { DataValue } from "../../data/data_provider";
import type { ProjectView } from "../../host/host_records";

/** A folder under the app name its status read found, else the folder's own name. */
export const folder_name = (data: Pick<DataValue, "statusOf">, folder: ProjectView): string => data.statusOf(folder)?.app?.name || folder.name;
