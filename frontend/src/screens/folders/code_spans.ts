// Texts that name terminal commands mark them with backticks; the page shows those parts as code.

export interface TextSpan {
  text: string;
  code: boolean;
}

export function code_spans(text: string): TextSpan[] {
  return text
    .split("`")
    .map((piece, index) => ({ text: piece, code: index % 2 === 1 }))
    .filter((span) => span.text !== "");
}
