// Unsaved work lives as long as the page, whatever screen shows: leaving the page asks first on
// every screen, naming the apps that hold the work, and a user who stays is taken to the work
// unless the screen shows that app already.
import type { DataValue } from "../data/data_provider";
import { unsaved_edits } from "../data/unsaved_edits";
import { unsaved_places } from "../data/unsaved_places";
import { unsaved_replies } from "../data/unsaved_replies";
import { useLeaveGuard } from "../data/use_unsaved_edits";
import { leave_question } from "./leave_question";
import type { Nav } from "./nav_context";
import type { ScreenRoute } from "./route";

export function useLeaveQuestion(route: ScreenRoute, nav: Nav, data: Pick<DataValue, "appByKey">): void {
  // Work of an app no longer listed still holds the page; it is only not named.
  const places = () =>
    unsaved_places(unsaved_edits, unsaved_replies).flatMap((place) => {
      const app = data.appByKey(place.owner);
      return app ? [{ app, tab: place.tab }] : [];
    });
  useLeaveGuard({
    question: () => leave_question(places().map((place) => place.app.name)),
    onStay: () => {
      const found = places();
      if (route.screen === "app" && found.some((place) => place.app.key === route.appId)) return;
      const first = found[0];
      if (first) nav.go({ screen: "app", appId: first.app.key, tab: first.tab });
    },
  });
}
