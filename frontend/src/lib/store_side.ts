// The two stores an app can be on, named as the tool names them. Its own module so the release
// model and the portfolio's app record can both name a store without importing each other.
export type StoreSide = "ios" | "android";
