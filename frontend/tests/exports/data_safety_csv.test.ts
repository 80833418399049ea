import { describe, expect, it } from "vitest";
import { data_safety_csv } from "../../src/exports/declarations_report";

const from_tool = (csv: string) => data_safety_csv({ dataSafety: { csv } });
const header = "Question ID,Response ID,Response value,Answer requirement,Human-friendly question label\n";

describe("data_safety_csv", () => {
  it.each<[string, string, string]>([
    ["a formula in a cell", "Q1,,=HYPERLINK(\"http://x\"),REQUIRED,Label\n", "Q1,,\"'=HYPERLINK(\"\"http://x\"\")\",REQUIRED,Label\n"],
    ["a formula in a quoted cell", "Q1,,\"=1+1\",REQUIRED,Label\n", "Q1,,'=1+1,REQUIRED,Label\n"],
    ["a formula after invisible characters", "Q1,,\u061C\u3164@SUM(A1),REQUIRED,Label\n", "Q1,,'\u061C\u3164@SUM(A1),REQUIRED,Label\n"],
    ["a formula behind a semicolon", "Q1,,yes;=HYPERLINK(1),REQUIRED,Label\n", "Q1,,\"yes;'=HYPERLINK(1)\",REQUIRED,Label\n"],
    ["a quoted cell with a comma, a quote and a line break", "Q1,,\"a, \"\"b\"\"\nc\",REQUIRED,Label\n", "Q1,,\"a, \"\"b\"\"\nc\",REQUIRED,Label\n"],
    ["CR LF line ends", "Q1,,true,REQUIRED,Label\r\nQ2,,-x,OPTIONAL,Other\r\n", "Q1,,true,REQUIRED,Label\nQ2,,'-x,OPTIONAL,Other\n"],
    ["no line end after the last line", "Q1,,true,REQUIRED,Label", "Q1,,true,REQUIRED,Label\n"],
  ])("guards %s", (_case, rows, written) => {
    expect(from_tool(header + rows)).toBe(header + written);
  });

  it("guards the first line's cells too, since the tool wrote it", () => {
    expect(from_tool("=cmd,b\n1,2\n")).toBe("'=cmd,b\n1,2\n");
  });

  it("writes nothing when the tool wrote nothing", () => {
    expect(from_tool("")).toBe("");
    expect(data_safety_csv({})).toBe("");
  });
});
