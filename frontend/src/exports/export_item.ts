// What a screen offers to save as a file.
import type { IconName } from "../ui/icon_names";

export type ExportFileKind = "csv" | "md";

export interface ExportItem {
  id: string;
  /** The menu's text. */
  label: string;
  icon: IconName;
  kind: ExportFileKind;
  /** The file's name without its extension. */
  file: string;
  /** The file holds personal data: the save warns before it asks where. */
  personal: boolean;
  /** false, or why the item cannot be saved now. */
  disabled: false | string;
  build: () => string | Promise<string>;
}
