import { describe, expect, it } from "vitest";
import { close_id, plain_name } from "../../src/lib/app_match_forms";

describe("close_id", () => {
  it.each([
    ["com.Studio.Game-iOS", "comstudiogame"],
    ["com.studio.game.android", "comstudiogame"],
    ["com.studio.game_iphone", "comstudiogame"],
    ["com.studio.game.droid", "comstudiogame"],
    ["com.studio.game.app", "comstudiogame"],
    // One suffix only, and only after a separator.
    ["com.studio.game.app.ios", "comstudiogameapp"],
    ["com.studio.gameios", "comstudiogameios"],
    ["com.studio.android", "comstudio"],
    ["", ""],
  ])("%s gives %s", (id, form) => {
    expect(close_id(id)).toBe(form);
  });
});

describe("plain_name", () => {
  it.each([
    ["Star Run!", "starrun"],
    ["star run", "starrun"],
    ["Café Crème", "cafecreme"],
    ["Ｓｔａｒ ２", "star2"],
    ["Şeker Ağacı", "sekeragac"],
    ["★彡", ""],
  ])("%s gives %s", (name, form) => {
    expect(plain_name(name)).toBe(form);
  });
});
