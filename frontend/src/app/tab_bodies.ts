// Which component draws each tab of the app screen.
import type { ComponentType } from "preact";
import type { TabId } from "../lib/app_tabs";
import { HealthTab } from "./tabs/health/HealthTab";
import { MoreToolsTab } from "./tabs/tools/MoreToolsTab";
import { ReleasesTab } from "./tabs/releases/ReleasesTab";
import { ReviewsTab } from "./tabs/reviews/ReviewsTab";
import { TestFlightTab } from "./tabs/testflight/TestFlightTab";
import { CatalogueTab } from "./tabs/catalog/CatalogueTab";
import { PricesTab } from "./tabs/prices/PricesTab";
import { GrowthTab } from "./tabs/growth/GrowthTab";
import { ChecksTab } from "./tabs/checks/ChecksTab";
import { ListingsTab } from "./tabs/listings/ListingsTab";
import { StoreArtTab } from "./tabs/art/StoreArtTab";
import { GameServicesTab } from "./tabs/games/GameServicesTab";
import { AppInfoTab } from "./tabs/declarations/AppInfoTab";
import type { TabProps } from "./tab_props";

export const TAB_BODIES: Record<TabId, ComponentType<TabProps>> = {
  health: HealthTab,
  tools: MoreToolsTab,
  releases: ReleasesTab,
  reviews: ReviewsTab,
  testflight: TestFlightTab,
  catalog: CatalogueTab,
  prices: PricesTab,
  growth: GrowthTab,
  checks: ChecksTab,
  listings: ListingsTab,
  art: StoreArtTab,
  games: GameServicesTab,
  appinfo: AppInfoTab,
};
