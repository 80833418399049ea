export function ToastStack() {
  return null;
}
