#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace fq::downloads {

// A SHA-256 digest fed piece by piece, so a large download is never held whole.
class Sha256Stream {
 public:
  Sha256Stream();
  void add(std::string_view bytes);
  // 64 lower-case hexadecimal digits; the stream is spent afterwards.
  std::string finish();

 private:
  struct Free {
    void operator()(evp_md_ctx_st* context) const;
  };
  std::unique_ptr<evp_md_ctx_st, Free> context_;
};

}  // namespace fq::downloads
