/*
 * Plays a small fixed game, saves it, and checks the encrypted XML files from outside through the
 * openssl tool and from inside by restarting. PlayALittle gives the different kinds of record
 * something to save, and its numbers reappear in the expected strings, so a change to one needs a
 * change to the other. Further tests put damaged or contradictory files in place before Start and
 * check which messages and defaults follow. The last two leave the game out and exercise the XML
 * conversion and the element editing directly.
 */
#include "shelter/save/player_data.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>

#include "core/errors.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "shelter/buff_manager.h"
#include "shelter/save/xml_manager1.h"
#include "shelter/shelter_services.h"
#include "support/full_disk.h"
#include "support/test_shelter.h"

namespace lw::shelter {
namespace {

using test::TestShelter;
using testing::HasSubstr;

constexpr int kMachete = 2001000;
constexpr int kScrap = 2030000;
constexpr int kNewcomer = 2040000;

// Parsing and printing again in raw format drops the indentation, so expected documents can be
// written as one unbroken string. The parse result is not checked here; text that is not XML shows
// up as a mismatch in the caller's comparison.
std::string Compact(const std::string& xml) {
  pugi::xml_document document;
  document.load_string(xml.c_str());
  std::ostringstream text;
  document.print(text, "", pugi::format_raw);
  return text.str();
}

// Decrypts with a separate program, so an error made alike in the game's own encryption and
// decryption cannot hide. It reads the file on disk, so the game must have saved first, and
// openssl must be on the path.
std::string DecryptedByOpenssl(std::string_view name) {
  std::string hexKey;
  // The -K option takes the key in hexadecimal, so each character of the setting becomes two
  // digits: '1' turns into 31.
  for (const char digit : AppSettings().GetString("shelter_key")) hexKey += fmt::format("{:02x}", int{digit});
  const auto plain = DataDir() / "plain";
  // ECB takes no initialisation vector, so none is passed. The options -a -A make openssl read
  // Base64 that stands on a single line.
  const std::string command = fmt::format("openssl enc -d -aes-256-ecb -a -A -K {} -in '{}/{}.xml' -out '{}'",
                                          hexKey, DataDir().string(), name, plain.string());
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return Compact(ReadFile(plain).value_or(""));
}

// Expects a freshly started game: the tests rely on the newcomer drawing private id 1 and on the
// water starting at 1000.
void PlayALittle(TestShelter& game) {
  auto role = std::make_shared<S_RoleDataNode>();
  role->roleID = game.store().CreateObj(kNewcomer, 1)->id;
  role->roleState = RoleState::Work;
  role->indexRoleInFloor = 1;
  // Mixes a character outside ASCII with the ones XML reserves. The file must hold them as
  // &lt;&amp;&gt; while the first character stays as it is.
  role->roleName = "梅 <&>";
  role->arr_slot[S_RoleDataNode::kWeaponSlot] = {ObjCate::Weapon, kMachete, 1};
  role->extraDataNodes[5].level = 2;
  game.hub().s_roleData.AddRole(role);

  game.store().AddObj(StoreHouse::ID_CurFloor, 1);
  game.hub().shelterData.SetFloorData(
      {1, FloorCate::ElecProduct, Quality::Blue, 3, FloorState::Work, 12.5F, 7, {role->roleID}});
  // Comes on top of the 1000 the game starts with, hence the 1234 expected after a restart.
  game.store().AddObj(StoreHouse::ID_Water, 234);
  game.store().AddMany(kMachete, 2);
  game.store().AddMany(kScrap, 9);
  // Adds a pile of nothing. The expected store file has no entry for 2030001, so empty piles must
  // not be written.
  game.store().AddObj({0, 2030001}, 0);
  game.hub().s_forgeData.GetForgeNode(4)->objID = kMachete;
  game.hub().s_radioData = {0.1F, true, 4};
  BuffManager::Instance()->BeginBuff(BuffCate::AD_WaterProductSpeed);
}

TEST(PlayerData, OpensslDecryptsTheFilesToTheirXml) {
  TestShelter game;
  game.Start();
  // Start alone already leaves a readable file with an empty list. The resources a new game begins
  // with do not appear in it, as this file does not hold those piles.
  EXPECT_EQ(DecryptedByOpenssl("storehousedata"), "<storehousedata><containslist/></storehousedata>");
  PlayALittle(game);
  // Pausing is what writes the state to disk here; the decryptions below would otherwise still
  // read the files from before PlayALittle.
  game.Pause();

  EXPECT_THAT(
      DecryptedByOpenssl("shelterdata"),
      testing::AllOf(
          testing::StartsWith("<shelterdata><floordatalist><floordata><floorindex>0<"),
          HasSubstr("<floordata><floorindex>1</floorindex><cate>ElecProduct</cate><quality>Blue</quality>"
                    "<level>3</level><state>Work</state><producttime>12.5</producttime>"
                    "<productvalue>7</productvalue><rolelist><objectid><pid>1</pid><oid>2040000</oid>"
                    "</objectid></rolelist></floordata>")));
  const std::string roles = DecryptedByOpenssl("sroledata");
  // Only the two ends of the long role record are compared. The end shows extraDataNodes[5],
  // raised to level 2, as the last of the skill entries.
  EXPECT_THAT(roles,
              testing::StartsWith(
                  "<sroledata><roledatalist><roledatanode><objectid><pid>1</pid><oid>2040000</oid></objectid>"
                  "<rolestate>Work</rolestate><finalState>Wait</finalState><arrslot><sslotdata>"
                  "<slotcate>Weapon</slotcate><objid>2001000</objid><objcount>1</objcount></sslotdata>"));
  EXPECT_THAT(
      roles,
      testing::EndsWith(
          "<sextradatanode><buffcate>Base_WaterProductSpeed</buffcate><level>2</level></sextradatanode>"
          "</extradatanodes><indexroleinfloor>1</indexroleinfloor><level>1</level><exp>0</exp>"
          "<curhp>0</curhp><rolename>梅 &lt;&amp;&gt;</rolename><needupgradelv>false</needupgradelv>"
          "</roledatanode></roledatalist></sroledata>"));
  EXPECT_EQ(DecryptedByOpenssl("storehousedata"),
            "<storehousedata><containslist><containsdata><id>2001000</id><count>2</count></containsdata>"
            "<containsdata><id>2030000</id><count>9</count></containsdata></containslist></storehousedata>");
  EXPECT_EQ(
      DecryptedByOpenssl("sbuffdata"),
      "<sbuffdata><buffdatalist><sbuffnode><cate>AD_WaterProductSpeed</cate><time>1200</time></sbuffnode>"
      "</buffdatalist></sbuffdata>");
  EXPECT_EQ(DecryptedByOpenssl("sradiotower"),
            "<sradiotower><cdtime>0.1</cdtime><isfree>true</isfree><freecount>4</freecount></sradiotower>");
  EXPECT_EQ(DecryptedByOpenssl("sforgedata"),
            "<sforgedata><sforgenode><forgenode><floorindex>4</floorindex><objid>2001000</objid></forgenode>"
            "</sforgenode></sforgedata>");
  // The document kept in memory must agree with the file just decrypted.
  EXPECT_STREQ(PlayerData::r_radioData().document_element().child_value("freecount"), "4");
  // The saved time depends on the clock, so only its length of 19 characters is compared.
  EXPECT_EQ(Prefs().GetString("KeyLastTimeOnline").size(), std::string_view("01/15/2026 12:00:00").size());
}

TEST(PlayerData, EverythingSurvivesAQuitAndACrashAfterASave) {
  // Quitting has to save by itself, whereas a crash gets no such chance and can only bring back
  // what the explicit Save wrote.
  for (const bool crash : {false, true}) {
    TestShelter game;
    game.Start();
    PlayALittle(game);
    // Both snapshots are taken before the restart and compared as text, which covers every
    // serialized field without listing them.
    const std::string floors = XmlUtil::Serializer(game.hub().shelterData);
    const std::string roles = XmlUtil::Serializer(game.hub().s_roleData);
    if (crash) PlayerData::Save();
    crash ? game.CrashAndRestart() : game.QuitAndRestart();

    EXPECT_EQ(XmlUtil::Serializer(game.hub().shelterData), floors);
    EXPECT_EQ(XmlUtil::Serializer(game.hub().s_roleData), roles);
    EXPECT_EQ(game.Held(213), 1234);
    EXPECT_EQ(game.Held(kScrap), 9);
    // The file holds one entry with count 2 for the machetes; loading must turn it back into two
    // separate entities.
    EXPECT_EQ(game.store().GetObj(ObjCate::Weapon).size(), 2U);
    EXPECT_EQ(game.hub().s_forgeData.GetForgeNode(4)->objID, kMachete);
    EXPECT_EQ(game.hub().s_radioData.freeCount, 4);
    EXPECT_TRUE(BuffManager::Instance()->NeedBuff(BuffCate::AD_WaterProductSpeed));
  }
}

// The second run creates the services but never goes through Start, so it holds no loaded state
// when it quits. Writing that out would replace the survivor and the water of the first run, which
// the third run must still find.
TEST(PlayerData, ASaveBeforeTheStartUpOverwritesNothing) {
  TestShelter game;
  game.Start();
  PlayALittle(game);
  game.Quit();
  game.Restart();
  game.AddRoot().Instantiate([](Object& root) { AddShelterServices(root); });
  game.QuitAndRestart();
  EXPECT_EQ(game.hub().s_roleData.l_roleData.size(), 1U);
  EXPECT_EQ(game.Held(213), 1234);
}

// Builds a file with a single survivor of private id 7. The extra fields are spliced in after its
// id, and whatever they leave out has to be filled in by the loader.
std::string RoleFile(std::string_view fields, int oid = kNewcomer) {
  return fmt::format(
      "<sroledata><roledatalist><roledatanode><objectid><pid>7</pid><oid>{}</oid></objectid>{}"
      "</roledatanode></roledatalist></sroledata>",
      oid, fields);
}

// Each case breaks one file, and the start must still succeed: the damaged bytes are kept under
// another name, a new file takes their place, and the log names the file and the reason.
TEST(PlayerData, AnUnusableFileIsMovedAsideAndTheDefaultsTakeItsPlace) {
  const auto floor = [](std::string_view fields) {
    return fmt::format("<shelterdata><floordatalist><floordata>{}</floordata></floordatalist></shelterdata>",
                       fields);
  };
  const auto pile = [](int id, int count) {
    return fmt::format(
        "<storehousedata><containslist><containsdata><id>{}</id><count>{}</count></containsdata>"
        "</containslist></storehousedata>",
        id, count);
  };
  // A case spells out little beyond the field it breaks. A floor with nothing but level 31, for
  // instance, must be refused for its level and not for its missing index, so absent fields have
  // to fall back to acceptable values.
  const struct {
    std::string file, content, reason;
    bool encrypted = true;
  } cases[] = {
      {"shelterdata", "not Base64!", "cannot be decrypted", false},
      {"sradiotower", "", "cannot be decrypted", false},
      {"sradiotower", "<sradiotower>", "not XML"},
      {"sradiotower", "<sbuffdata/>", "is not /sradiotower"},
      {"sradiotower", "<sradiotower><freecount>many</freecount></sradiotower>",
       "freecount cannot be \"many\""},
      {"shelterdata", floor("<floorindex>3</floorindex>"), "out of order"},
      {"shelterdata", floor("<level>31</level>"), "level"},
      {"shelterdata", floor("<cate>Casino</cate>"), "Casino"},
      {"sroledata", RoleFile("", 5), "no template"},
      {"sroledata", RoleFile("<level>51</level>"), "level"},
      {"sroledata", RoleFile("<arrslot/>"), "0 entries, not 5"},
      {"storehousedata", pile(kMachete, 2'000'000'000), "impossible count"},
      {"storehousedata", pile(217, 40), "not kept here"},
      {"sbuffdata", "<sbuffdata><buffdatalist><sbuffnode/></buffdatalist></sbuffdata>", "does not exist"},
      {"sforgedata",
       "<sforgedata><sforgenode><forgenode><objid>5</objid></forgenode></sforgenode></sforgedata>",
       "no recipe"},
  };
  for (const auto& [file, content, reason, encrypted] : cases) {
    SCOPED_TRACE(content);
    TestShelter game;
    // The first two cases go to disk as they are, to fail in decryption; the others are encrypted
    // properly so that they get as far as the XML and its values.
    const std::string bytes = encrypted ? XmlManager1::Encrypt(content) : content;
    ReplaceFile(XmlManager1::GetFilePath(file), bytes);
    // The capture has to surround Start, since the files are read and the complaints logged there.
    testing::internal::CaptureStderr();
    game.Start();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::AllOf(HasSubstr(file), HasSubstr(reason)));
    // Compares with the exact bytes written above, so the file must be moved and not rewritten.
    EXPECT_EQ(ReadFile(DataDir() / (file + ".xml.damaged")), bytes);
    EXPECT_THAT(game.ReadSave(file), testing::StartsWith("<" + file));
    EXPECT_EQ(game.hub().shelterData.l_floorData.size(), 30U);
    EXPECT_TRUE(game.hub().s_roleData.l_roleData.empty());
  }
}

// The survivor claims to work on floor 3, but no floor file confirms it and no private id was ever
// drawn. It must come back waiting and without a floor.
TEST(PlayerData, FilesThatAreAheadOfTheStoreStillMakeAPlayableShelter) {
  TestShelter game;
  game.WriteSave("sroledata", RoleFile("<rolestate>Work</rolestate><indexroleinfloor>3</indexroleinfloor>"));
  game.Start();
  // Id 7 is already taken by the file, so the counter has to move past it; starting again at 1
  // would sooner or later give two objects the same id.
  EXPECT_EQ(ObjectID::CreateID(kNewcomer, true).pID, 8);
  const auto role = game.hub().s_roleData.GetRole({7, kNewcomer});
  EXPECT_EQ(role->roleState, RoleState::Wait);
  EXPECT_EQ(role->indexRoleInFloor, S_RoleDataNode::kNoFloor);
}

// Counting on from the largest int would overflow, so the next id drawn is 1.
TEST(PlayerData, ACounterOfIdsWithNoRoomLeftStartsOver) {
  TestShelter game;
  Prefs().SetInt("KeyMaxPrivateID", std::numeric_limits<int>::max());
  game.Start();
  EXPECT_EQ(ObjectID::CreateID(kNewcomer, true).pID, 1);
}

// The highest floor reached is kept in the preferences, apart from the floor file. With 29 there,
// floors 0 to 29 are idle and none is locked.
TEST(PlayerData, FloorsThatWereReachedStayOpenWhenTheirFileIsLost) {
  TestShelter game;
  Prefs().SetInt("KeycurFloor", 29);
  game.Start();
  EXPECT_EQ(game.store().GetObj(StoreHouse::ID_CurFloor), 29);
  for (const auto& floor : game.hub().shelterData.l_floorData) EXPECT_EQ(floor->state, FloorState::Idle);
}

TEST(PlayerData, AFailedWriteIsReportedAndKeepsTheOldFile) {
  TestShelter game;
  game.Start();
  // Taken before the survivor is added, so a write that went through would change the text.
  const std::string before = game.ReadSave("sroledata");
  PlayALittle(game);
  {
    // The disk is full only within this block; it has room again before the file is compared.
    const test::FullDisk full;
    PlayerData::SaveRoleData();
  }
  EXPECT_TRUE(RecentLogContains("could not be saved"));
  EXPECT_EQ(game.ReadSave("sroledata"), before);
}

// AES-256 needs a key of 32 bytes and this one has 16. The check must come before any file is
// read, or a wrong setting would make good files look damaged and have them moved aside.
TEST(PlayerData, AKeyOfTheWrongLengthStopsTheStartAndSparesTheFiles) {
  TestShelter game({.settings = R"({"shelter_key": "1234567890123456"})"});
  ReplaceFile(XmlManager1::GetFilePath("sforgedata"), "precious");
  EXPECT_THAT([&] { game.Start(); }, testing::ThrowsMessage<ConfigError>(HasSubstr("shelter_key")));
  EXPECT_EQ(ReadFile(XmlManager1::GetFilePath("sforgedata")), "precious");
}

TEST(XmlUtil, AnEntryStandsAloneUnderItsOwnNameAndKeepsEveryDigit) {
  // On its own an entry uses the name of its type, sforgenode; inside the list of the forge file
  // the same data stands under forgenode.
  EXPECT_EQ(XmlUtil::Serializer(S_ForgeNode{4, kMachete}),
            "<sforgenode>\n  <floorindex>4</floorindex>\n  <objid>2001000</objid>\n</sforgenode>");
  EXPECT_THAT(XmlUtil::Serializer(S_RoleDataNode()), testing::StartsWith("<sroledatanode>"));
  // One value needs all its digits and the others are very small and very large. The comparison is
  // exact, so rounding in the text would fail it.
  for (const float time : {12.1501045F, 3e-7F, 2e20F}) {
    const S_BuffNode buff{BuffCate::AD_HP, time};
    EXPECT_EQ(XmlUtil::Parse<S_BuffNode>(XmlUtil::Serializer(buff)).time, time);
  }
}

TEST(XmlManager1, EditsElementsOfAnEncipheredFile) {
  const test::TestPlatform platform;
  const auto path = XmlManager1::GetFilePath("notes", "extra");
  EXPECT_FALSE(XmlManager1::DecrtyptLoadXML(path));
  XmlManager1::InitFile(path, "<notes><a><x>1</x></a><b><x>2</x></b></notes>");
  // The file exists by now, so this call must leave its content alone.
  XmlManager1::InitFile(path, "<ignored/>");

  const auto document = XmlManager1::DecrtyptLoadXML(path);
  const pugi::xml_node root = document->document_element();
  XmlManager1::SetElementValue(path, root, "a", "x", "5");
  // Given a node instead of a text, the call copies content: b takes over the x of a, which the
  // line before set to 5, and loses its own 2.
  XmlManager1::SetElementValue(path, root, "b", root.child("a"));
  XmlManager1::AddElement(path, root, root.child("a").child("x"));
  // There is no element c. The call throws, and the file read back below shows no trace of it.
  EXPECT_THROW(XmlManager1::SetElementValue(path, root, "c", "x", "5"), FormatError);
  EXPECT_EQ(Compact(XmlManager1::Decrypt(*ReadFile(path))),
            "<notes><a><x>5</x></a><b><x>5</x></b><x>5</x></notes>");
}

}  // namespace
}  // namespace lw::shelter
