import type { Store } from "../../../host/host_records";
import type { Review } from "../../../lib/store_data/reviews";

/** Reviews name their store as the tool does; consoles go by platform. */
export function review_console_store(review: Pick<Review, "store">): Store {
  return review.store === "play" ? "android" : "ios";
}
