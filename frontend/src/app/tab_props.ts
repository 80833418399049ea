// What the app screen hands the body of each tab. Its own module so that a tab names its props
// without importing the table of tab bodies it is listed in.
import type { AppRecord } from "../lib/app_record";

export interface TabProps {
  app: AppRecord;
}
