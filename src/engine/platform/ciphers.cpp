/*
 * Wraps Nettle's DES in CBC mode, AES in ECB mode, MD5 and Base64 in functions on strings.
 * Encrypting pads a copy of the text to whole blocks and transforms it in place. Decrypting checks
 * the key length first, then the input length, and finally strips the padding. A bad key length
 * therefore throws even when the input is damaged too, while bad input gives none.
 */
#include "engine/platform/ciphers.h"

#include <fmt/format.h>
#include <nettle/aes.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/md5.h>
#include <nettle/nettle-meta.h>

#include <array>
#include <stdexcept>

namespace lw {
namespace {

const uint8_t* Bytes(std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); }
uint8_t* WritableBytes(std::string& text) { return reinterpret_cast<uint8_t*>(text.data()); }

// Adds between 1 and `block` bytes, each holding that count. With blocks of 8, a text of 5 bytes
// gets three 3s, and one of 8 bytes gets eight 8s, so there is padding to remove in every case.
std::string Padded(std::string_view plain, std::size_t block) {
  const std::size_t count = block - plain.size() % block;
  return std::string(plain).append(count, static_cast<char>(count));
}

// `padded` must hold at least one whole block, because `back()` needs a byte; the callers ensure
// this with `IsWholeBlocks`. A count within the block then cannot exceed the size either.
std::optional<std::string> Unpadded(std::string padded, std::size_t block) {
  const std::size_t count = static_cast<unsigned char>(padded.back());
  if (count == 0 || count > block || !padded.ends_with(std::string(count, padded.back())))
    return std::nullopt;
  padded.resize(padded.size() - count);
  return padded;
}

// Empty input is refused because even an empty text encrypts to one block.
bool IsWholeBlocks(std::string_view cipher, std::size_t block) {
  return !cipher.empty() && cipher.size() % block == 0;
}

des_ctx DesContext(std::string_view key, std::string_view iv) {
  // Nettle takes bare pointers for both and cannot check their lengths itself.
  if (key.size() != DES_KEY_SIZE || iv.size() != DES_BLOCK_SIZE) {
    throw std::invalid_argument("a DES key and its vector must have 8 bytes each");
  }
  des_ctx context;
  des_set_key(&context, Bytes(key));
  return context;
}

// Gives a DES function the signature with an untyped context that Nettle's CBC functions call,
// without casting the function pointer itself.
template <auto Direction>
void DesBlocks(const void* context, std::size_t size, uint8_t* out, const uint8_t* in) {
  Direction(static_cast<const des_ctx*>(context), size, out, in);
}

// The key's length alone picks the variant: 16 bytes for AES-128, 24 for AES-192 and 32 for
// AES-256.
const nettle_cipher& AesFor(std::string_view key) {
  for (const nettle_cipher* aes : {&nettle_aes128, &nettle_aes192, &nettle_aes256}) {
    if (aes->key_size == key.size()) return *aes;
  }
  throw std::invalid_argument(fmt::format("an AES key must have 16, 24 or 32 bytes, not {}", key.size()));
}

// Room for whichever context the chosen cipher needs. Nettle gets it as an untyped pointer, so no
// member is accessed by name.
union AesContext {
  aes128_ctx small;
  aes192_ctx medium;
  aes256_ctx large;
};

}  // namespace

std::string EncryptDesCbc(std::string_view plain, std::string_view key, std::string_view iv) {
  const des_ctx context = DesContext(key, iv);
  // CBC overwrites the vector as it goes from block to block, so it works on a copy.
  std::string chain(iv);
  std::string data = Padded(plain, DES_BLOCK_SIZE);
  cbc_encrypt(&context, DesBlocks<des_encrypt>, DES_BLOCK_SIZE, WritableBytes(chain), data.size(),
              WritableBytes(data), Bytes(data));
  return data;
}

std::optional<std::string> DecryptDesCbc(std::string_view cipher, std::string_view key, std::string_view iv) {
  const des_ctx context = DesContext(key, iv);
  if (!IsWholeBlocks(cipher, DES_BLOCK_SIZE)) return std::nullopt;
  std::string chain(iv);
  std::string data(cipher.size(), '\0');
  cbc_decrypt(&context, DesBlocks<des_decrypt>, DES_BLOCK_SIZE, WritableBytes(chain), data.size(),
              WritableBytes(data), Bytes(cipher));
  return Unpadded(std::move(data), DES_BLOCK_SIZE);
}

std::string EncryptAesEcb(std::string_view plain, std::string_view key) {
  const nettle_cipher& aes = AesFor(key);
  AesContext context;
  aes.set_encrypt_key(&context, Bytes(key));
  std::string data = Padded(plain, AES_BLOCK_SIZE);
  aes.encrypt(&context, data.size(), WritableBytes(data), Bytes(data));
  return data;
}

std::optional<std::string> DecryptAesEcb(std::string_view cipher, std::string_view key) {
  const nettle_cipher& aes = AesFor(key);
  if (!IsWholeBlocks(cipher, AES_BLOCK_SIZE)) return std::nullopt;
  AesContext context;
  // AES decrypts with a key schedule of its own; one from `set_encrypt_key` would not do.
  aes.set_decrypt_key(&context, Bytes(key));
  std::string data(cipher.size(), '\0');
  aes.decrypt(&context, data.size(), WritableBytes(data), Bytes(cipher));
  return Unpadded(std::move(data), AES_BLOCK_SIZE);
}

std::string Md5Hex(std::string_view bytes) {
  md5_ctx context;
  md5_init(&context);
  // An empty view may hold a null pointer, which is not passed on. The digest is then that of no
  // bytes.
  if (!bytes.empty()) md5_update(&context, bytes.size(), Bytes(bytes));
  std::array<uint8_t, MD5_DIGEST_SIZE> digest;
  md5_digest(&context, digest.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string EncodeBase64(std::string_view bytes) {
  // Four characters for every started group of three bytes, with '=' filling the last: 1 byte
  // gives 4 characters, and 4 bytes give 8.
  std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(text.data(), bytes.size(), Bytes(bytes));
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  base64_decode_ctx context;
  base64_decode_init(&context);
  // This length is an upper bound. The decoder reports the real one in `size`, and the resize
  // below cuts off the rest.
  std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
  std::size_t size = bytes.size();
  // The final call catches text that stops inside a group: "QQ==" decodes to one byte, but "QQ"
  // gives none.
  if (!base64_decode_update(&context, &size, WritableBytes(bytes), text.size(), text.data()) ||
      !base64_decode_final(&context)) {
    return std::nullopt;
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace lw
