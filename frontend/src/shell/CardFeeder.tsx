export function CardFeeder() {
  return null;
}
