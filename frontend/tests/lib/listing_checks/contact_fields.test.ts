import { describe, expect, it } from "vitest";
import { check_email, check_web_address } from "../../../src/lib/listing_checks/contact_fields";

describe("check_web_address", () => {
  it.each<[string, string | null]>([
    ["", null],
    ["https://example.com/support", null],
    ["HTTPS://Example.COM", null],
    ["example.com", "not a web address (https://...)"],
    ["https://", "not a web address (https://...)"],
    ["ftp://example.com", "an http(s) address"],
    ["mailto:help@example.com", "an http(s) address"],
    ["http://example.com", "use https (the stores want a secure page)"],
    ["https://localhost:8080/privacy", "a public address (with a domain)"],
  ])("%j: %j", (value, expected) => {
    expect(check_web_address(value)).toBe(expected);
  });
});

describe("check_email", () => {
  it.each<[string, string | null]>([
    ["", null],
    ["help@example.com", null],
    ["first.last@mail.example.co.uk", null],
    ["help@example", "not an email address"],
    ["@example.com", "not an email address"],
    ["help@.com", "not an email address"],
    ["help@example.", "not an email address"],
    ["help@@example.com", "not an email address"],
    ["a@b@example.com", "not an email address"],
    ["help me@example.com", "not an email address"],
    [" ", "not an email address"],
  ])("%j: %j", (value, expected) => {
    expect(check_email(value)).toBe(expected);
  });
});
