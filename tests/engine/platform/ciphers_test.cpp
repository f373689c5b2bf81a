/*
 * Checks the ciphers, MD5 and Base64 against known results, and then how they fail. Bad input to
 * decoding or decryption gives an empty result, while a key or start block of the wrong size
 * throws on encryption.
 */
#include "engine/platform/ciphers.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

// A whole number of blocks, which must gain a full block of padding.
constexpr std::string_view kPlain = "Sixteen bytes!!!";
// 32 bytes, the key size of AES-256.
constexpr std::string_view kAesKey = "0123456789abcdef0123456789ABCDEF";

// The 16 bytes of text grow by a block of padding, to 24 with the 8-byte blocks of DES and to 32
// with the 16-byte blocks of AES.
TEST(Ciphers, AgreeWithOpenSsl) {
  const std::string des = DecodeBase64("cR50XYM22VRDkIDolFg7ElAmOSGayxv3").value();
  const std::string aes = DecodeBase64("IYvBXO+zcbLT9NOwuC2rvu0iVM7puzbhkSGk65Wq0ms=").value();
  EXPECT_EQ(EncryptDesCbc(kPlain, "12345678", "abcdefgh"), des);
  EXPECT_EQ(DecryptDesCbc(des, "12345678", "abcdefgh"), kPlain);
  EXPECT_EQ(EncryptAesEcb(kPlain, kAesKey), aes);
  EXPECT_EQ(DecryptAesEcb(aes, kAesKey), kPlain);
  EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
  EXPECT_EQ(EncodeBase64("\xff\xfe"), "//4=");
}

TEST(Ciphers, RefuseDamagedInputAndBadKeys) {
  const std::string aes = EncryptAesEcb(kPlain, kAesKey);
  // Nothing at all, a first block that does not end in padding, and a size that is no whole number
  // of blocks.
  for (const std::size_t size : {0, 16, 31})
    EXPECT_FALSE(DecryptAesEcb(aes.substr(0, size), kAesKey)) << size;
  // The 16 bytes left would be a valid AES-128 key, but are refused here.
  EXPECT_FALSE(DecryptAesEcb(aes, kAesKey.substr(16)));
  EXPECT_FALSE(DecryptDesCbc("seven b", "12345678", "abcdefgh"));
  EXPECT_THROW((void)EncryptAesEcb(kPlain, "short"), std::invalid_argument);
  EXPECT_THROW((void)EncryptDesCbc(kPlain, "12345678", "short"), std::invalid_argument);
  // The padding is required and must come last, but a line break after it is accepted.
  for (const char* text : {"not base64!", "YQ", "YQ=x"}) EXPECT_FALSE(DecodeBase64(text)) << text;
  EXPECT_EQ(DecodeBase64("YQ==\r\n"), "a");
}

}  // namespace
}  // namespace lw
