/*
 * Checks the DES helper on its own and then the encrypted XML files built on top of it. The key
 * and IV come from the platform settings, so each test sets up its platform before the first call.
 * In the XML tests a file is written encrypted, loaded into a document, and changed through calls
 * that edit the document and save the file in one go; decrypting the file again shows what was
 * stored.
 */
#include <gmock/gmock.h>

#include "core/crypt_des.h"
#include "core/errors.h"
#include "core/xml_manager.h"
#include "support/test_platform.h"

namespace lw {
namespace {

TEST(CryptDES, UsesTheFirstEightCharactersOfTheKeyInTheSettings) {
  const test::TestPlatform platform(
      {.settings = R"({"des_key": "L0deW0rk and more", "des_iv": "0reV3in5"})"});
  // The text is 7 bytes in UTF-8, so it fits one 8-byte block, which is 12 characters of Base64.
  EXPECT_EQ(CryptDES::EncryptDES("ore 矿"), "r0SO9yX+Zvw=");
  EXPECT_EQ(CryptDES::DecryptDES("r0SO9yX+Zvw="), "ore 矿");
  // The data fills a whole block and ends in bytes that look like padding, so the round trip shows
  // that no payload is stripped with the padding.
  const CryptDES::Bytes bytes = {0, 255, 8, 8, 8, 8, 8, 8};
  EXPECT_EQ(CryptDES::DecryptDES(CryptDES::EncryptDES(bytes)), bytes);
}

TEST(CryptDES, HandsBackItsInputOnFailureAndLogsThatWithoutTheKey) {
  const test::TestPlatform platform({.settings = R"({"des_key": "s3cr3t"})"});
  EXPECT_EQ(CryptDES::EncryptDES("plain"), "plain");
  EXPECT_EQ(CryptDES::DecryptDES("not Base64!"), "not Base64!");
  // This is valid Base64 for three bytes, which is no whole DES block, so the decoded bytes come
  // back and not the Base64 text.
  EXPECT_EQ(CryptDES::DecryptDES("YWJj"), "abc");
  EXPECT_TRUE(RecentLogContains("DES failed"));
  EXPECT_FALSE(RecentLogContains("s3cr3t"));
}

TEST(EncryptedXml, EveryChangeIsSavedAndAnExistingFileIsNotOverwritten) {
  const test::TestPlatform platform;
  const std::filesystem::path file = XmlManager::GetPersistentFilePath("player");
  const auto stored = [&] { return XmlManager::Decrypt(ReadFile(file).value()); };
  EXPECT_FALSE(XmlManager::DecrtyptLoadXML(file));
  XmlManager::WriteFile(file, "<r><p><a>1</a><b>2</b></p></r>");
  // The file exists by now, so this write must leave it alone; the expected texts below still
  // start from the first document.
  XmlManager::WriteFile(file, "<other/>");

  const auto document = XmlManager::DecrtyptLoadXML(file);
  // The node is only a handle into the document, which therefore has to outlive every use of it.
  const pugi::xml_node root = document.value().document_element();
  XmlManager::SetElementValue(file, root, "p", "b", "<矿>");
  EXPECT_EQ(stored(), "<r><p><a>1</a><b>&lt;矿&gt;</b></p></r>");

  pugi::xml_document values;
  // The children are in the other order than in the file: values are matched by element name, so a
  // becomes 3 and b becomes 4 in their old places, whereas AddElement appends a copy in the order
  // given.
  values.load_string("<v><b>4</b><a>3</a></v>");
  XmlManager::SetElementValue(file, root, "p", values.document_element());
  XmlManager::AddElement(file, root, values.document_element());
  EXPECT_THROW(XmlManager::SetElementValue(file, root, "p", "absent", "5"), FormatError);
  EXPECT_EQ(stored(), "<r><p><a>3</a><b>4</b></p><v><b>4</b><a>3</a></v></r>");
}

TEST(EncryptedXml, ADamagedFileIsAnErrorThatNamesIt) {
  const test::TestPlatform platform;
  const std::filesystem::path file = XmlManager::GetPersistentFilePath("player");
  // Each content fails at a later stage: Base64 decoding, then decryption of three bytes, then
  // parsing of XML that decrypts well but is not closed.
  for (const std::string& content :
       {std::string("not Base64!"), std::string("YWJj"), XmlManager::Encrypt("<open>")}) {
    ReplaceFile(file, content);
    EXPECT_THAT([&] { return XmlManager::DecrtyptLoadXML(file).has_value(); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr("player.xml")));
  }
}

}  // namespace
}  // namespace lw
