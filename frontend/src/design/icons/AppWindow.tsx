import { Icon, type IconProps } from "../Icon";

export function AppWindow(props: IconProps) {
  return (
    <Icon {...props}>
      <rect x="2" y="4" width="20" height="16" rx="2" />
      <path d="M2 9h20M6 6.5h.01M9 6.5h.01" />
    </Icon>
  );
}
