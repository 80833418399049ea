#pragma once

namespace fq::testing {

// The demo workspace's App Store Connect issuer and Play service account, as its key files hold
// them.
inline constexpr const char* kIssuer = "69a6de70-8a5e-47e3-e053-5b8c7c11a4d1";
inline constexpr const char* kDemoEmail =
    "ferroquill-demo@demo-studio-412019.iam.gserviceaccount.com";

}  // namespace fq::testing
