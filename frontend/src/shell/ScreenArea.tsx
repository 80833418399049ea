import { useDataValue } from "../data/data_provider";
import { shown_tab, tabs_of } from "./app_route";
import { ErrorBoundary } from "./ErrorBoundary";
import { useLoadedScreen } from "./lazy_screen";
import type { ScreenRoute } from "./route";
import { ScreenLoading } from "./ScreenLoading";
import type { Screen, ScreenProps } from "./screen_props";
import { SCREENS } from "./screens";

function LazyScreen({ load, props }: { load: () => Promise<Screen>; props: ScreenProps }) {
  const Loaded = useLoadedScreen(load);
  return Loaded ? <Loaded {...props} /> : <ScreenLoading />;
}

function ScreenBody({ route, props }: { route: ScreenRoute; props: ScreenProps }) {
  const source = SCREENS[route.screen];
  if ("eager" in source) {
    const Eager = source.eager;
    return <Eager {...props} />;
  }
  return <LazyScreen load={source.load} props={props} />;
}

/** The route's screen, each in its own boundary, drawn anew for another screen or another app. */
export function ScreenArea({ route }: { route: ScreenRoute }) {
  const data = useDataValue();
  const app = route.screen === "app" ? (data.appByKey(route.appId) ?? null) : null;
  const props: ScreenProps = {
    app,
    tab: route.screen === "app" && app !== null ? shown_tab(tabs_of(app, data.statusFor), route.tab) : null,
    section: "section" in route ? (route.section ?? null) : null,
  };
  const place = route.screen === "app" ? `app:${route.appId}` : route.screen;
  return (
    <ErrorBoundary key={place} where={`screen ${route.screen}`}>
      <ScreenBody route={route} props={props} />
    </ErrorBoundary>
  );
}
