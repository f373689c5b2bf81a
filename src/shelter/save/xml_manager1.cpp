/*
 * Moves record text between memory and encrypted files. `InitData` reaches `LoadFile`, which
 * decrypts the file and passes the XML to a callback that parses, checks and stores the record;
 * when that fails, `InitData` saves the record it was given. Saving runs through `SaveFile`, which
 * refreshes the element, logs it and writes the file. The name of the document's root element
 * selects the file, so the document needs a named root before the first call.
 */
#include "shelter/save/xml_manager1.h"

#include <sstream>

#include "core/errors.h"
#include "engine/platform/ciphers.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"

namespace lw::shelter {
namespace {

constexpr std::size_t kKeyBytes = 32;

std::string ReadDecrypted(const std::filesystem::path& path) {
  const auto text = ReadFile(path);
  // Reported as a `FormatError` so that `LoadFile` treats an unreadable file like a damaged one.
  if (!text) throw FormatError("it cannot be read");
  return XmlManager1::Decrypt(*text);
}

pugi::xml_node ChildOf(pugi::xml_node parent, const std::string& name) {
  const pugi::xml_node child = parent.child(name.c_str());
  // pugixml gives a null node for a missing child and ignores writes to it, so without this check
  // a wrong name would lose the value silently.
  if (!child) throw FormatError(fmt::format("<{}> has no <{}>", parent.name(), name));
  return child;
}

}  // namespace

const std::string& XmlManager1::keyArray() {
  const std::string& key = AppSettings().GetString("shelter_key");
  if (key.size() != kKeyBytes) throw ConfigError("the setting \"shelter_key\" must be 32 bytes long");
  return key;
}

std::string XmlManager1::Encrypt(std::string_view text) {
  return EncodeBase64(EncryptAesEcb(text, keyArray()));
}

std::string XmlManager1::Decrypt(std::string_view text) {
  // Fetched before the text is decoded, so a key of the wrong length is reported even when the
  // text is damaged as well.
  const std::string& key = keyArray();
  const auto cipher = DecodeBase64(text);
  const auto plain = cipher ? DecryptAesEcb(*cipher, key) : std::nullopt;
  if (!plain) throw FormatError("it cannot be decrypted");
  return *plain;
}

XmlManager1::Path XmlManager1::GetExtPath(std::string_view subfolder) {
  Path folder = DataDir() / subfolder / "";
  if (!subfolder.empty()) std::filesystem::create_directories(folder);
  return folder;
}

XmlManager1::Path XmlManager1::GetFilePath(std::string_view name, std::string_view subfolder) {
  return GetExtPath(subfolder) / fmt::format("{}.xml", name);
}

bool XmlManager1::LoadFile(pugi::xml_document& element, std::string_view subfolder,
                           const std::function<void(std::string_view)>& adopt) {
  const Path path = GetFilePath(element.document_element().name(), subfolder);
  if (!std::filesystem::exists(path)) return false;
  try {
    const std::string xml = ReadDecrypted(path);
    // Runs before `element` is touched and assigns the record as its last step, so a file that
    // fails to parse or to pass its check changes neither.
    adopt(xml);
    element.load_string(xml.c_str());
    return true;
  } catch (const FormatError& error) {
    // Moving the file frees its name, so the save that `InitData` makes next does not overwrite
    // the damaged data.
    const Path aside = MoveAside(path);
    ReportProblem("the save file {} is unusable ({}); it was moved to {}", path.string(), error.what(),
                  aside.filename().string());
    return false;
  }
}

void XmlManager1::SaveFile(pugi::xml_document& element, const std::string& xml, std::string_view subfolder) {
  // Copied because `load_string` replaces the whole tree, including the root's name.
  const std::string name = element.document_element().name();
  element.load_string(xml.c_str());
  // Only the document in memory gets its name back. The text that is written keeps the root name
  // from `RootName`, which `Parse` demands.
  element.document_element().set_name(name.c_str());
  std::ostringstream line;
  element.print(line, "", pugi::format_raw);
  LogDebug("Save Data Name:{}|| string:{}", name, line.str());
  try {
    EncrtyptSaveXML(xml, GetFilePath(name, subfolder));
  } catch (const std::system_error& error) {
    ReportProblem("the shelter could not be saved: {}", error.what());
  }
}

void XmlManager1::EncrtyptSaveXML(std::string_view text, const Path& path) {
  // The text is encrypted completely before `ReplaceFile` is called, so a bad key throws while the
  // old file is still untouched.
  ReplaceFile(path, Encrypt(text));
}

std::optional<pugi::xml_document> XmlManager1::DecrtyptLoadXML(const Path& path) {
  if (!std::filesystem::exists(path)) return std::nullopt;
  pugi::xml_document document;
  // The result is also false for text that has no root element, such as an empty one.
  if (!document.load_string(ReadDecrypted(path).c_str())) throw FormatError(path.string() + " holds no XML");
  return document;
}

void XmlManager1::InitFile(const Path& path, std::string_view text) {
  if (!std::filesystem::exists(path)) EncrtyptSaveXML(text, path);
}

void XmlManager1::SetElementValue(const Path& path, pugi::xml_node root, const std::string& name,
                                  const std::string& valueName, const std::string& value) {
  // Both lookups throw before anything is changed or written.
  ChildOf(ChildOf(root, name), valueName).text().set(value.c_str());
  EncrtyptSaveXML(XmlUtil::TextOf(root), path);
}

void XmlManager1::SetElementValue(const Path& path, pugi::xml_node root, const std::string& name,
                                  pugi::xml_node value) {
  // Matches by name: `value` needs a child for each field of the element, and its other children
  // are ignored. A missing one throws before the write, but fields already passed keep their new
  // text in `root`.
  for (const pugi::xml_node field : ChildOf(root, name))
    field.text().set(ChildOf(value, field.name()).child_value());
  EncrtyptSaveXML(XmlUtil::TextOf(root), path);
}

void XmlManager1::AddElement(const Path& path, pugi::xml_node root, pugi::xml_node value) {
  root.append_copy(value);
  EncrtyptSaveXML(XmlUtil::TextOf(root), path);
}

}  // namespace lw::shelter
