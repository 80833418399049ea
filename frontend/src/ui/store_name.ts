/** The store's name as the pages write it; anything that is not the App Store is Google Play. */
export function store_name(store: string): "App Store" | "Google Play" {
  return store === "ios" ? "App Store" : "Google Play";
}
