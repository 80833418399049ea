import { describe, expect, it } from "vitest";
import { csv_text, type CsvValue } from "../../src/exports/csv";

const one_cell = (value: CsvValue) => csv_text(["h"], [[value]]).slice("h\n".length, -1);

describe("csv_text", () => {
  it.each<[string, CsvValue, string]>([
    ["an equals sign", "=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""],
    ["a plus sign", "+1 555", "'+1 555"],
    ["a minus sign before a word", "-rm", "'-rm"],
    ["an at sign", "@SUM(A1)", "'@SUM(A1)"],
    ["a tab", "\tcmd", "\"'\tcmd\""],
    ["a carriage return", "\r=1+1", "\"'\r'=1+1\""],
    ["an equals sign after blanks", "  =1+1", "'  =1+1"],
    ["a plus sign after a no-break space", "\u00A0+1", "'\u00A0+1"],
    ["an at sign after a line feed", "\n@SUM(A1)", "\"'\n'@SUM(A1)\""],
    ["a minus sign after a zero-width space", "\u200B-2+3", "'\u200B-2+3"],
    ["an equals sign after a byte order mark and a joiner", "\uFEFF\u2060=1", "'\uFEFF\u2060=1"],
    ["an equals sign after a direction mark", "\u200F\u202E=1", "'\u200F\u202E=1"],
    ["an equals sign after an Arabic letter mark", "\u061C=1", "'\u061C=1"],
    ["a plus sign after Hangul fillers", "\u115F\u1160\u3164\uFFA0+1", "'\u115F\u1160\u3164\uFFA0+1"],
    ["an at sign after a next-line character", "\u0085@SUM(A1)", "'\u0085@SUM(A1)"],
    ["an equals sign after a NUL", "\0=1", "'\0=1"],
    ["a formula sign after a visible character", "a =1", "a =1"],
    ["an equals sign after a braille blank", "\u2800=1", "'\u2800=1"],
    ["an equals sign after a combining grapheme joiner", "\u034F=1", "'\u034F=1"],
    ["an equals sign after a variation selector", "\uFE0F=1", "'\uFE0F=1"],
    ["an equals sign after a tag space", "\u{E0020}=1", "'\u{E0020}=1"],
    // A spreadsheet that splits lines on semicolons or tabs opens a quoted cell only at a cell's
    // start: each piece after one is a cell of its own there and is guarded as one.
    ["a formula after a semicolon", "a;=HYPERLINK(1)", "\"a;'=HYPERLINK(1)\""],
    ["a formula after a tab", "a\t=HYPERLINK(1)", "\"a\t'=HYPERLINK(1)\""],
    ["a command between semicolons", "x;=cmd|' /C calc'!A0;y", "\"x;'=cmd|' /C calc'!A0;y\""],
    ["formulas in every piece", "=1;+2\t@3", "\"'=1;'+2\t'@3\""],
    ["a formula after a semicolon and blanks", "a; \u2800-2+3", "\"a;' \u2800-2+3\""],
    ["a number after a semicolon", "a;-12.5", "\"a;-12.5\""],
    ["a formula sign inside a piece", "a;b=1", "\"a;b=1\""],
    // Such a spreadsheet also ends a row at every line break, quoted or not: the piece after one
    // starts a row there, the first cell of which is guarded too.
    ["a formula after a line feed", "x\n=1+1;y", "\"x\n'=1+1;y\""],
    ["a formula after a carriage return", "x\r=1+1\ty", "\"x\r'=1+1\ty\""],
    ["a formula after a carriage return and a line feed", "x\r\n@SUM(A1)", "\"x\r\n'@SUM(A1)\""],
    ["formulas after blank lines", "x\n\n+1", "\"x\n\n'+1\""],
    ["a number after a line feed", "x\n-3", "\"x\n-3\""],
    ["a negative number as text", "-12.5", "-12.5"],
    ["a number", -3, "-3"],
    ["a comma", "fun, but ads", "\"fun, but ads\""],
    ["a line feed", "one\ntwo", "\"one\ntwo\""],
    ["white space at the start", " padded", "\" padded\""],
    ["white space at the end", "padded ", "\"padded \""],
    ["nothing", null, ""],
    ["an ordinary text", "Addictive!", "Addictive!"],
  ])("writes a data cell with %s", (_case, value, written) => {
    expect(one_cell(value)).toBe(written);
  });

  it("guards data cells only, and ends every line with a line feed", () => {
    expect(csv_text(["=total", "b,c"], [["=1", 2], [undefined, "x"]])).toBe("=total,\"b,c\"\n'=1,2\n,x\n");
  });

  it("writes the header alone when there are no rows", () => {
    expect(csv_text(["a", "b"], [])).toBe("a,b\n");
  });
});
