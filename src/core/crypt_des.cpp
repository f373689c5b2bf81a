/*
 * Encrypts and decrypts bytes or text with DES, with the key and the initialisation vector taken
 * from settings on each call. The public methods all go through Transform, which turns a failure
 * into a log entry and an empty result. Each caller then puts its own fallback in place of that
 * empty result, so no failure of the cipher reaches the game as an exception. The text versions
 * add Base64 around the cipher, and the byte versions work on the raw bytes.
 */
#include "core/crypt_des.h"

#include <optional>
#include <stdexcept>

#include "core/game_const.h"
#include "engine/platform/ciphers.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"

namespace lw {
namespace {

constexpr std::size_t kKeyLength = 8;

enum class Direction { Encrypt, Decrypt };

std::optional<std::string> Transform(Direction direction, std::string_view input) {
  try {
    // Only the first eight characters of the setting are used; a shorter one is passed on as it
    // is. The settings are read inside the try block, so an exception from them is also logged.
    const std::string key = GameConst::_DES_KEY().substr(0, kKeyLength);
    if (direction == Direction::Encrypt) return EncryptDesCbc(input, key, CryptDES::DefaultKeys());
    std::optional<std::string> plain = DecryptDesCbc(input, key, CryptDES::DefaultKeys());
    // Failed decryption can also arrive as an empty result, without an exception, so it needs its
    // own log entry.
    if (!plain) LogError("DES failed: the input is damaged, or was written with another key");
    return plain;
  } catch (const std::exception& error) {
    LogError("DES failed: {}", error.what());
    return std::nullopt;
  }
}

CryptDES::Bytes TransformBytes(Direction direction, const CryptDES::Bytes& input) {
  const std::optional<std::string> output = Transform(direction, std::string(input.begin(), input.end()));
  return output ? CryptDES::Bytes(output->begin(), output->end()) : input;
}

}  // namespace

std::string CryptDES::DefaultKeys() { return AppSettings().GetString("des_iv"); }

CryptDES::Bytes CryptDES::EncryptDES(const Bytes& inputByteArray) {
  return TransformBytes(Direction::Encrypt, inputByteArray);
}

CryptDES::Bytes CryptDES::DecryptDES(const Bytes& inputByteArray) {
  return TransformBytes(Direction::Decrypt, inputByteArray);
}

std::string CryptDES::EncryptDES(std::string_view encryptString) {
  const std::optional<std::string> cipher = Transform(Direction::Encrypt, encryptString);
  return cipher ? EncodeBase64(*cipher) : std::string(encryptString);
}

std::string CryptDES::DecryptDES(std::string_view decryptString) {
  const std::optional<std::string> cipher = DecodeBase64(decryptString);
  if (!cipher) {
    LogError("DES failed: the input is not Base64");
    return std::string(decryptString);
  }
  return Transform(Direction::Decrypt, *cipher).value_or(*cipher);
}

}  // namespace lw
