import { describe, expect, it } from "vitest";
import { mask_home, shorten_home } from "../../src/lib/home_path";

describe("shorten_home", () => {
  it.each<[string, string, string | null | undefined, string]>([
    ["no home folder", "/home/al/app", undefined, "/home/al/app"],
    ["the home folder itself", "/home/al", "/home/al", "~"],
    ["a path inside it", "/home/al/games/star", "/home/al", "~/games/star"],
    ["a home folder with a trailing separator", "/home/al/games", "/home/al/", "~/games"],
    ["the home folder given with its separator, path without", "/home/al", "/home/al/", "~"],
    ["a longer folder name is not inside it", "/home/alice/games", "/home/al/", "/home/alice/games"],
    ["Windows separators", "C:\\Users\\al\\games", "C:\\Users\\al\\", "~\\games"],
    ["a path elsewhere", "/srv/games", "/home/al", "/srv/games"],
  ])("%s", (_case, path, home, expected) => {
    expect(shorten_home(path, home)).toBe(expected);
  });
});

describe("mask_home", () => {
  it.each<[string, string, string | null | undefined, string]>([
    ["every occurrence", "cd /home/al/a && ls /home/al/b", "/home/al", "cd ~/a && ls ~/b"],
    ["a trailing separator of the home folder is ignored", "open /home/al/x", "/home/al/", "open ~/x"],
    ["the home folder at the end of the text", "cwd /home/al", "/home/al", "cwd ~"],
    ["followed by a comma", "cwd /home/al, ok", "/home/al", "cwd ~, ok"],
    ["followed by a quote", 'path "/home/al"', "/home/al", 'path "~"'],
    ["followed by a single quote", "path '/home/al'", "/home/al", "path '~'"],
    ["followed by a colon", "/home/al: no such file", "/home/al", "~: no such file"],
    ["followed by a semicolon", "/home/al; done", "/home/al", "~; done"],
    ["followed by a backslash", "C:\\Users\\al\\x", "C:\\Users\\al", "~\\x"],
    ["followed by a blank", "in /home/al now", "/home/al", "in ~ now"],
    ["followed by closing brackets", "(/home/al) [/home/al] {/home/al}", "/home/al", "(~) [~] {~}"],
    ["a longer folder name keeps its name", "/home/alice/x and /home/al/y", "/home/al", "/home/alice/x and ~/y"],
    ["a dotted continuation keeps its name", "/home/al.old/x", "/home/al", "/home/al.old/x"],
    ["a one-character home folder masks nothing", "/a/b", "/", "/a/b"],
    ["no home folder", "/home/al", null, "/home/al"],
    ["followed by a line break", "cwd /home/al\nnext", "/home/al", "cwd ~\nnext"],
    ["inside a JSON text", '{"cwd":"/home/al"}', "/home/al", '{"cwd":"~"}'],
    ["a home folder given with several trailing slashes", "/home/al/app", "/home/al//", "~/app"],
  ])("%s", (_case, text, home, expected) => {
    expect(mask_home(text, home)).toBe(expected);
  });
});
