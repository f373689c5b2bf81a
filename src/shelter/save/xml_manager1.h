// Keeps records in files of the data folder: XML, enciphered with AES-256 in ECB mode under the setting
// "shelter_key", as Base64 text. A file is named after its element, which holds the XML last read or written.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <string>

#include "shelter/save/xml_util.h"

namespace lw::shelter {

class XmlManager1 {
 public:
  using Path = std::filesystem::path;

  // Replaces `record` by the file's; a missing file is made from `record`. A file that cannot be read, or
  // whose record makes `check` throw a `FormatError`, is moved aside and reported, and counts as missing.
  template <class T>
  static void InitData(pugi::xml_document& element, T& record, std::string_view subfolder = {},
                       void (*check)(const T&) = nullptr) {
    const bool loaded = LoadFile(element, subfolder, [&](std::string_view xml) {
      T read = XmlUtil::Parse<T>(xml);
      if (check) check(read);
      record = std::move(read);
    });
    if (!loaded) SaveData(element, record, subfolder);
  }

  // A write that fails is reported and leaves the old file as it was.
  template <class T>
  static void SaveData(pugi::xml_document& element, const T& record, std::string_view subfolder = {}) {
    SaveFile(element, XmlUtil::Serializer(record), subfolder);
  }

  // Both throw a `ConfigError` when the key is not 32 bytes long; damaged text throws a `FormatError`.
  static std::string Encrypt(std::string_view text);
  static std::string Decrypt(std::string_view text);

  // Makes the subfolder when it is absent.
  static Path GetExtPath(std::string_view subfolder = {});
  static Path GetFilePath(std::string_view name, std::string_view subfolder = {});

  // Single files. Damaged text and missing elements throw a `FormatError`, a failed write a `system_error`.
  static void EncrtyptSaveXML(std::string_view text, const Path& path);
  static std::optional<pugi::xml_document> DecrtyptLoadXML(const Path& path);
  static void InitFile(const Path& path, std::string_view text);
  // These change `root` and then write it.
  static void SetElementValue(const Path& path, pugi::xml_node root, const std::string& name,
                              const std::string& valueName, const std::string& value);
  static void SetElementValue(const Path& path, pugi::xml_node root, const std::string& name,
                              pugi::xml_node value);
  static void AddElement(const Path& path, pugi::xml_node root, pugi::xml_node value);

 private:
  static const std::string& keyArray();
  static bool LoadFile(pugi::xml_document& element, std::string_view subfolder,
                       const std::function<void(std::string_view)>& adopt);
  static void SaveFile(pugi::xml_document& element, const std::string& xml, std::string_view subfolder);
};

}  // namespace lw::shelter
