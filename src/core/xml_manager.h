// Reads the XML documents of the resources as tables of texts, and keeps XML documents in encrypted files.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

struct XmlDataClass {};

class XmlManager {
 public:
  // Element name to inner text.
  using Entry = std::map<std::string, std::string, std::less<>>;

  // AES in ECB mode with PKCS#7 padding, over raw bytes.
  struct Cipher {
    std::string key;

    [[nodiscard]] std::string Encrypt(std::string_view plain) const;
    [[nodiscard]] std::optional<std::string> Decrypt(std::string_view cipher) const;
  };

  // Reading. A document that is malformed, or lacks what is asked of it, throws ConfigError.
  // Makes the resource "Config/NAME.xml" the current document; without such a resource nothing changes.
  static void LoadFile(std::string_view fileName);
  // One entry for each child of the root element, which is named like the file.
  [[nodiscard]] static std::vector<Entry> GetXmlFileData(std::string_view fileName);
  [[nodiscard]] static Entry GetXmlDataByKey(std::string_view fileName, const std::string& name);
  // The root element of a document, which lasts for the run.
  [[nodiscard]] static pugi::xml_node Root(std::string_view fileName, std::string_view rootName);
  [[nodiscard]] static Entry ReadEntry(std::string_view fileName, pugi::xml_node node);
  [[nodiscard]] static std::string ResourceName(std::string_view fileName);

  // Encrypted files. Damaged text and missing elements throw FormatError, a failed write std::system_error.
  [[nodiscard]] static std::filesystem::path GetPersistentFilePath(std::string_view path);
  // Its key is the setting "xml_key".
  [[nodiscard]] static Cipher GetRijndaelManaged();
  [[nodiscard]] static std::string Encrypt(std::string_view toEncrypt);
  [[nodiscard]] static std::string Decrypt(std::string_view toDecrypt);
  static void EncrtyptSaveXML(std::string_view toEncrypt, const std::filesystem::path& xmlpath);
  // Nothing when there is no such file.
  [[nodiscard]] static std::optional<pugi::xml_document> DecrtyptLoadXML(
      const std::filesystem::path& xmlpath);
  // Leaves an existing file as it is.
  static void WriteFile(const std::filesystem::path& xmlpath, std::string_view dataString);
  // These change `root` and then save it.
  static void SetElementValue(const std::filesystem::path& xmlpath, pugi::xml_node root,
                              const std::string& name, const std::string& valueName,
                              const std::string& value);
  static void SetElementValue(const std::filesystem::path& xmlpath, pugi::xml_node root,
                              const std::string& name, pugi::xml_node value);
  static void AddElement(const std::filesystem::path& xmlpath, pugi::xml_node root, pugi::xml_node value);

  // All the text in and below an element.
  [[nodiscard]] static std::string InnerText(pugi::xml_node node);

 private:
  // A text of one space is a text too.
  static constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;
};

}  // namespace lw
