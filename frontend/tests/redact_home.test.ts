import { describe, expect, it } from "vitest";
import { replace_home } from "../src/lib/crash/redact_home";

describe("replace_home", () => {
  it.each<[string, string, string | null, string]>([
    ["a Windows home with its trailing separator", String.raw`open C:\Users\someone\app failed`, "C:\\Users\\someone\\", String.raw`open ~\app failed`],
    ["every occurrence", "/home/al/a and /home/al/b", "/home/al", "~/a and ~/b"],
    ["at the end of the text", "cwd /home/al", "/home/al", "cwd ~"],
    ["before a blank", "cwd /home/al ok", "/home/al", "cwd ~ ok"],
    ["before a line break", "cwd /home/al\nnext", "/home/al", "cwd ~\nnext"],
    ["before a comma", "cwd /home/al, ok", "/home/al", "cwd ~, ok"],
    ["before a colon", "/home/al: not found", "/home/al", "~: not found"],
    ["before a semicolon", "/home/al; retry", "/home/al", "~; retry"],
    ["inside double quotes", 'path "/home/al"', "/home/al", 'path "~"'],
    ["inside single quotes", "path '/home/al'", "/home/al", "path '~'"],
    ["inside parentheses", "(/home/al)", "/home/al", "(~)"],
    ["inside square brackets", "[/home/al]", "/home/al", "[~]"],
    ["inside braces", '{"cwd":"/home/al"}', "/home/al", '{"cwd":"~"}'],
    ["another user whose name starts the same", "/home/alice/app and /home/al/app", "/home/al", "/home/alice/app and ~/app"],
    ["a folder name that goes on with a dot", "/home/al.bak/x", "/home/al", "/home/al.bak/x"],
    ["a home given with trailing slashes", "/home/al/app", "/home/al//", "~/app"],
    ["a home of one character", "/a/b", "/", "/a/b"],
    ["an unknown home", "/home/al/app", null, "/home/al/app"],
  ])("%s", (_case, text, home, expected) => {
    expect(replace_home(text, home)).toBe(expected);
  });
});
