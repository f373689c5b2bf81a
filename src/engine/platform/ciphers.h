// Block ciphers, MD5 and Base64. Strings hold raw bytes; padding is PKCS#7.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lw {

// Key and vector have 8 bytes; other lengths throw std::invalid_argument. Decrypting gives none when the
// input is damaged or the key is wrong.
[[nodiscard]] std::string EncryptDesCbc(std::string_view plain, std::string_view key, std::string_view iv);
[[nodiscard]] std::optional<std::string> DecryptDesCbc(std::string_view cipher, std::string_view key,
                                                       std::string_view iv);

// The key has 16, 24 or 32 bytes; failures are as above.
[[nodiscard]] std::string EncryptAesEcb(std::string_view plain, std::string_view key);
[[nodiscard]] std::optional<std::string> DecryptAesEcb(std::string_view cipher, std::string_view key);

// 32 lower-case hexadecimal digits.
[[nodiscard]] std::string Md5Hex(std::string_view bytes);

[[nodiscard]] std::string EncodeBase64(std::string_view bytes);
// Skips white space. None when the text is not Base64.
[[nodiscard]] std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace lw
