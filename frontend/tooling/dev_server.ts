// The front end's development server (`npm run dev`, `make dev`). The program's development build
// loads its pages from it; its configuration names the same address.
export const DEV_HOST = "127.0.0.1";
export const DEV_PORT = 1420;
