// The half of XmlManager that keeps documents in encrypted files.
#include <fmt/format.h>

#include <sstream>

#include "core/errors.h"
#include "core/xml_manager.h"
#include "engine/platform/ciphers.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"

namespace lw {
namespace {

// Throws instead of returning a null node, because pugixml silently ignores edits made through
// one.
pugi::xml_node Child(pugi::xml_node parent, const char* name) {
  const pugi::xml_node child = parent.child(name);
  if (!child) throw FormatError(fmt::format("The element {} holds no element {}", parent.name(), name));
  return child;
}

void SetInnerText(pugi::xml_node element, const std::string& text) {
  // Setting the text alone would change just the first text node: <a>x<b>y</b></a> set to "z"
  // would still read "zy".
  element.remove_children();
  element.text().set(text.c_str());
}

void SaveRoot(pugi::xml_node root, const std::filesystem::path& xmlpath) {
  std::ostringstream text;
  // Raw format adds no indentation or line breaks that could end up in the texts. Only `root` and
  // what lies below it are written, so it must span all that the file should keep.
  root.print(text, "", pugi::format_raw);
  XmlManager::EncrtyptSaveXML(text.str(), xmlpath);
}

}  // namespace

std::string XmlManager::Cipher::Encrypt(std::string_view plain) const { return EncryptAesEcb(plain, key); }

std::optional<std::string> XmlManager::Cipher::Decrypt(std::string_view cipher) const {
  return DecryptAesEcb(cipher, key);
}

std::filesystem::path XmlManager::GetPersistentFilePath(std::string_view path) {
  return fmt::format("{}/{}.xml", DataDir().string(), path);
}

XmlManager::Cipher XmlManager::GetRijndaelManaged() { return {AppSettings().GetString("xml_key")}; }

std::string XmlManager::Encrypt(std::string_view toEncrypt) {
  // Base64 goes on last, over the raw cipher bytes, so Decrypt has to take it off first.
  return EncodeBase64(GetRijndaelManaged().Encrypt(toEncrypt));
}

std::string XmlManager::Decrypt(std::string_view toDecrypt) {
  const std::optional<std::string> cipher = DecodeBase64(toDecrypt);
  if (!cipher) throw FormatError("The encrypted text is not Base64");
  std::optional<std::string> plain = GetRijndaelManaged().Decrypt(*cipher);
  if (!plain) throw FormatError("The encrypted text is damaged, or was written with another key");
  // `*plain` is an lvalue, so without the move the text would be copied.
  return std::move(*plain);
}

void XmlManager::EncrtyptSaveXML(std::string_view toEncrypt, const std::filesystem::path& xmlpath) {
  ReplaceFile(xmlpath, Encrypt(toEncrypt));
}

std::optional<pugi::xml_document> XmlManager::DecrtyptLoadXML(const std::filesystem::path& xmlpath) {
  if (!std::filesystem::exists(xmlpath)) return std::nullopt;
  // Decrypt and the parser don't know which file they work on, so every FormatError from here is
  // caught and thrown again with the path in front.
  try {
    const std::optional<std::string> stored = ReadFile(xmlpath);
    if (!stored) throw FormatError("The file cannot be read");
    const std::string text = Decrypt(*stored);
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), kParseOptions);
    if (!parsed) throw FormatError(parsed.description());
    return document;
  } catch (const FormatError& error) {
    throw FormatError(fmt::format("{}: {}", xmlpath.string(), error.what()));
  }
}

void XmlManager::WriteFile(const std::filesystem::path& xmlpath, std::string_view dataString) {
  if (!std::filesystem::exists(xmlpath)) EncrtyptSaveXML(dataString, xmlpath);
}

void XmlManager::SetElementValue(const std::filesystem::path& xmlpath, pugi::xml_node root,
                                 const std::string& name, const std::string& valueName,
                                 const std::string& value) {
  // Both lookups finish before anything is changed, so a missing element leaves `root` and the
  // file as they were.
  SetInnerText(Child(Child(root, name.c_str()), valueName.c_str()), value);
  SaveRoot(root, xmlpath);
}

void XmlManager::SetElementValue(const std::filesystem::path& xmlpath, pugi::xml_node root,
                                 const std::string& name, pugi::xml_node value) {
  // The stored element decides which fields are set: those found only in `value` are ignored, and
  // one that `value` lacks throws before the save. With a and b stored and a and c given, a
  // changes in memory, then b throws and the file keeps its old contents.
  for (const pugi::xml_node field : Child(root, name.c_str())) {
    if (field.type() == pugi::node_element) SetInnerText(field, InnerText(Child(value, field.name())));
  }
  SaveRoot(root, xmlpath);
}

void XmlManager::AddElement(const std::filesystem::path& xmlpath, pugi::xml_node root, pugi::xml_node value) {
  // append_copy makes a deep copy, so `value` may belong to another document and stays unchanged.
  root.append_copy(value);
  SaveRoot(root, xmlpath);
}

}  // namespace lw
