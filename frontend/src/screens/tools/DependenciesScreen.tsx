export function DependenciesScreen() {
  return null;
}
