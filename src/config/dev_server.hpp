#pragma once

namespace fq::config {

// Debug builds configured with FQ_DEV_SERVER (`make dev`) load their pages from the front end's
// development server and take its origin for ours. Every other build serves the pages from the
// asset table and never accepts that origin: a page there is whatever the port's owner serves.
#ifdef FQ_DEV_SERVER
inline constexpr bool kPagesFromDevServer = true;
#else
inline constexpr bool kPagesFromDevServer = false;
#endif

}  // namespace fq::config
