export function ReaderLine() {
  return null;
}
