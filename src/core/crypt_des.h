// DES in CBC mode under the settings "des_key" and "des_iv". It never fails: what it cannot encrypt or
// decrypt is logged and handed back as it came.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class CryptDES {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // The initialisation vector.
  [[nodiscard]] static std::string DefaultKeys();

  [[nodiscard]] static Bytes EncryptDES(const Bytes& inputByteArray);
  [[nodiscard]] static Bytes DecryptDES(const Bytes& inputByteArray);
  // The ciphertext of a text is Base64.
  [[nodiscard]] static std::string EncryptDES(std::string_view encryptString);
  [[nodiscard]] static std::string DecryptDES(std::string_view decryptString);
};

}  // namespace lw
