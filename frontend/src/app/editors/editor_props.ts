// What the editor router hands the editor of an edit area. Its own module so that the editors name
// their props without importing the router that picks them.
import type { AppRecord } from "../../lib/app_record";
import type { EditableProject } from "./editable_project";

export interface EditorProps {
  app: AppRecord;
  folder: string;
  data: EditableProject;
  after_save: () => void;
}
