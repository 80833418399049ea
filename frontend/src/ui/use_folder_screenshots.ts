// The screenshots of an app folder for the pieces that show them: none until the folder's job has
// run, and none for a folder that has no renders or whose job failed.
import { useEffect, useState } from "preact/hooks";
import { hero_screenshots } from "./hero_screenshots";

/** Four portrait screenshots: what a hero has room for, and one shared job per folder. */
export const SHOWN_SCREENSHOTS = 4;

export function useFolderScreenshots(folder: string | null): string[] {
  const [images, set_images] = useState<string[]>([]);
  useEffect(() => {
    set_images([]);
    if (folder === null) return undefined;
    let current = true;
    void hero_screenshots(folder, SHOWN_SCREENSHOTS).then((found) => {
      if (current) set_images(found);
    });
    return () => {
      current = false;
    };
  }, [folder]);
  return images;
}
