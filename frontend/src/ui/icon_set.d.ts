// Written by the build from the icon set's files (tooling/icon_set_plugin.ts).
declare module "virtual:icon-set" {
  /** Per icon name, the path data of its regular, fill and bold drawing, in that order. */
  const ICON_SET: Readonly<Record<import("./icon_names").IconName, readonly (readonly string[])[]>>;
  export default ICON_SET;
}
