// One entry of the command palette.
import type { IconName } from "../../ui/icon_names";

export interface PaletteCommand {
  id: string;
  /** The heading the entry sits under while nothing is typed. */
  group: string;
  title: string;
  icon?: IconName;
  /** Shown with the app's icon in place of an icon. */
  app?: { name: string; icon: string | null };
  /** Small text at the right: a key, a studio, a file kind. */
  hint?: string;
  /** More words a query may find the entry by. */
  keywords?: string;
  run: () => void;
}
