/*
 * Signs a small file with a key made for the test and checks what the minisign readers and checks
 * make of it. The signer gives base64 texts, which read_minisign_key and read_minisign_signature
 * turn into values or refuse. check_trusted_comment then needs only these two values, while
 * check_file_signature also reads the file. Both answer nothing when all is well and an error text
 * otherwise.
 */
#include "update/minisign.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.hpp"
#include "support/update_signing.hpp"

namespace fq::update {
namespace {

using fq::testing::TestSigningKey;

class MinisignTest : public ::testing::Test {
 protected:
  MinisignTest() { write("the package bytes"); }

  // The stream is a temporary, closed at the end of the statement, so signing or checking right
  // afterwards reads the full content.
  void write(const std::string& bytes) const { std::ofstream(file(), std::ios::binary) << bytes; }
  std::filesystem::path file() const { return dir_ / "package.tar.gz"; }

  MinisignKey key_of(const TestSigningKey& signer) const {
    auto key = read_minisign_key(signer.public_key_file());
    // EXPECT and not ASSERT: the ASSERT macros return without a value and do not compile in a
    // function that returns one.
    EXPECT_TRUE(key.ok()) << key.error();
    return key.value();
  }
  MinisignSignature signature_of(const std::string& base64_file) const {
    auto signature = read_minisign_signature(base64_file);
    EXPECT_TRUE(signature.ok()) << signature.error();
    return signature.value();
  }

  fq::testing::TempDir dir_;
  TestSigningKey signer_;
};

TEST_F(MinisignTest, BothFormsOfASignedFilePass) {
  // The legacy form signs the file's bytes themselves, the newer one their hash. The reader must
  // tell which one it has, since the check depends on it.
  for (const bool legacy : {false, true}) {
    const auto signature =
        signature_of(signer_.sign_file(file(), "timestamp:1\tversion:0.9.0", legacy));
    EXPECT_EQ(signature.prehashed, !legacy);
    EXPECT_EQ(signature.trusted_comment, "timestamp:1\tversion:0.9.0");
    EXPECT_EQ(check_file_signature(key_of(signer_), signature, file()), std::nullopt) << legacy;
  }
}

TEST_F(MinisignTest, TamperingOrAnotherKeyFails) {
  const auto key = key_of(signer_);
  // Covers the file as the constructor wrote it. The steps that change and remove the file come
  // last, because they spoil it for whatever follows.
  const auto good = signature_of(signer_.sign_file(file(), "version:0.9.0"));

  auto comment = good;
  comment.trusted_comment = "version:9.9.9";
  EXPECT_EQ(check_trusted_comment(key, comment),
            "the update's signature does not cover its trusted comment");

  const TestSigningKey stranger;
  // The key ids are compared first, which gives this failure a message of its own.
  EXPECT_EQ(check_trusted_comment(key_of(stranger), good),
            "the update's signature was made with another key");
  // Another key that claims our key's id still fails on the signature itself.
  auto same_id = key_of(stranger);
  same_id.id = key.id;
  EXPECT_EQ(check_trusted_comment(same_id, good),
            "the update's signature does not cover its trusted comment");

  write("the package bytes, changed");
  EXPECT_EQ(check_file_signature(key, good, file()),
            "the update package does not match its signature");
  // A file that cannot be read is reported with the system's reason, not as a mismatch.
  std::filesystem::remove(file());
  EXPECT_EQ(check_file_signature(key, good, file()),
            "cannot read the update package: No such file or directory (os error 2)");
}

TEST_F(MinisignTest, FilesThatAreNotMinisignAreRefused) {
  const auto signature_file = TestSigningKey::base64_decode(signer_.sign("x", "version:1.0.0"));
  const std::string not_base64 = "not base64!";
  const std::string key_lines = TestSigningKey::base64_decode(signer_.public_key_file());
  // In order: no base64, too few lines, the last line cut off, unknown algorithm letters in a blob
  // of the right length (2 + 72 = 74 bytes), and a key file in place of a signature. For the cut,
  // rfind starts before the last character and so passes over a closing newline.
  for (const std::string& text :
       {not_base64, TestSigningKey::base64("one line only\n"),
        TestSigningKey::base64(
            signature_file.substr(0, signature_file.rfind('\n', signature_file.size() - 2))),
        TestSigningKey::base64(
            "untrusted comment: x\n" + TestSigningKey::base64("Zz" + std::string(72, 'a')) +
            "\ntrusted comment: t\n" + TestSigningKey::base64(std::string(64, 'g')) + "\n"),
        signer_.public_key_file()}) {
    EXPECT_EQ(read_minisign_signature(text).error(),
              "the update's signature is not a minisign signature");
  }
  // Dropping the first character spoils the start of the comment line. The last case has the right
  // lines, but its key is just two bytes long.
  for (const std::string& text : {not_base64, TestSigningKey::base64(key_lines.substr(1)),
                                  TestSigningKey::base64("untrusted comment: x\nRWQ=\n")}) {
    EXPECT_EQ(read_minisign_key(text).error(),
              "the update signing key is not a minisign public key");
  }
}

// A field starts at the beginning or after a blank and ends at the next one, so
// "version:1.0.0-rc.1 hashed" gives 1.0.0-rc.1. A version inside a file name does not count, nor
// does "myversion:".
TEST(SignedVersion, TakesTheVersionFieldOfTheTrustedComment) {
  const std::pair<const char*, const char*> cases[] = {
      {"timestamp:1765690000\tfile:ferroquill.tar.gz\tversion:0.9.0", "0.9.0"},
      {"version:1.0.0-rc.1 hashed", "1.0.0-rc.1"},
      {"timestamp:1\tfile:ferroquill-0.9.0.tar.gz", ""},
      {"myversion:0.9.0", ""},
      {"", ""},
  };
  for (const auto& [comment, version] : cases) {
    EXPECT_EQ(signed_version(comment), version) << comment;
  }
}

}  // namespace
}  // namespace fq::update
