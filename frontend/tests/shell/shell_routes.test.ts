import { describe, expect, it } from "vitest";
import { parse_tab_text, section_of_tab, type TabId } from "../../src/lib/app_tabs";
import type { ScreenRoute } from "../../src/shell/route";
import { parse_route_json, parse_route_name } from "../../src/shell/route_parse";

describe("route names of deep links", () => {
  it.each<[unknown, ScreenRoute | null]>([
    ["portfolio", { screen: "portfolio" }],
    ["portfolio:anything", { screen: "portfolio" }],
    ["settings:updates", { screen: "settings", section: "updates" }],
    ["settings", { screen: "settings" }],
    ["settings:", { screen: "settings" }],
    ["accounts:studio-1:extra", { screen: "accounts", section: "studio-1" }],
    ["dependencies", { screen: "dependencies" }],
    // Apps are never opened by a route name, however well formed.
    ["app:reviews:1", null],
    ["app", null],
    ["unknown", null],
    ["", null],
    ["Settings", null],
    [null, null],
    [{ screen: "portfolio" }, null],
  ])("%j gives %j", (name, route) => {
    expect(parse_route_name(name)).toEqual(route);
  });
});

describe("route texts of the tray", () => {
  it.each<[string, unknown, ScreenRoute | null]>([
    ["the portfolio", '{"screen":"portfolio"}', { screen: "portfolio" }],
    ["an app at a tab", '{"screen":"app","appId":"a1","tab":"reviews"}', { screen: "app", appId: "a1", tab: "reviews" }],
    ["an app at a tab named by its section", '{"screen":"app","appId":"a1","tab":"health/growth"}', { screen: "app", appId: "a1", tab: "growth" }],
    ["an app without a tab", '{"screen":"app","appId":"a1"}', { screen: "app", appId: "a1", tab: "releases" }],
    ["an app whose tab is no text", '{"screen":"app","appId":"a1","tab":3}', { screen: "app", appId: "a1", tab: "releases" }],
    ["an app with an empty key", '{"screen":"app","appId":"","tab":"reviews"}', null],
    ["an app without a key", '{"screen":"app","tab":"reviews"}', null],
    ["an app whose key is no text", '{"screen":"app","appId":7}', null],
    ["the settings at a section", '{"screen":"settings","section":"updates"}', { screen: "settings", section: "updates" }],
    ["the settings with a numeric section", '{"screen":"settings","section":2}', { screen: "settings" }],
    ["a workspace screen with other members", '{"screen":"ignored","x":"y"}', { screen: "ignored" }],
    ["an unknown screen", '{"screen":"reports"}', null],
    ["no screen", '{"appId":"a1"}', null],
    ["an array", '["portfolio"]', null],
    ["a JSON text that is no object", '"portfolio"', null],
    ["null", "null", null],
    ["no JSON", "{screen:portfolio}", null],
    ["no text at all", { screen: "portfolio" }, null],
  ])("%s", (_case, text, route) => {
    expect(parse_route_json(text)).toEqual(route);
  });
});

describe("tab texts of links and routes", () => {
  it.each<[string, TabId]>([
    ["", "releases"],
    ["reviews", "reviews"],
    ["health/growth", "growth"],
    ["players", "reviews"],
    ["store", "listings"],
    // A section that does not hold the tab, or a path of more parts, names nothing.
    ["release/growth", "releases"],
    ["health/growth/x", "releases"],
    ["nowhere/growth", "releases"],
    ["health/", "releases"],
    ["Reviews", "releases"],
    ["toString", "releases"],
  ])("%j opens %s", (text, tab) => {
    expect(parse_tab_text(text)).toBe(tab);
  });

  it.each<[TabId, string]>([
    ["releases", "release"],
    ["testflight", "release"],
    ["appinfo", "store"],
    ["games", "players"],
    ["tools", "health"],
  ])("%s lies in the section %s", (tab, section) => {
    expect(section_of_tab(tab)).toBe(section);
  });
});
