// The question a page with unsaved edits puts before it is left, seen through a reload it holds.
import type { Page } from "playwright-core";
import { expect } from "vitest";

/** The types of the page's dialogs from now on, each dismissed as it comes. */
export function dismissed_dialogs(page: Page): string[] {
  const dialogs: string[] = [];
  page.on("dialog", (dialog) => {
    dialogs.push(dialog.type());
    void dialog.dismiss();
  });
  return dialogs;
}

/** Asks the page to reload and waits until it asked first; dismissed, the page is not left. */
export async function expect_leave_question(page: Page, dialogs: string[]): Promise<void> {
  // The reload does not happen: it waits in vain for its navigation.
  await page.reload({ timeout: 1000 }).catch(() => {});
  await expect.poll(() => dialogs, { message: "the page to ask before it is left" }).toEqual(["beforeunload"]);
}
