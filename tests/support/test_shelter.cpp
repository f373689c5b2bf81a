/*
 * Starts a shelter scene on the test engine and can start it again. StartScene keeps the builder
 * in scene_, so both kinds of restart build the same scene; Start only puts the services in front.
 */
#include "support/test_shelter.h"

#include "engine/platform/files.h"
#include "shelter/save/xml_manager1.h"
#include "shelter/shelter_services.h"

namespace lw::test {

using shelter::XmlManager1;

void TestShelter::Start(SceneBuilder addMore) {
  StartScene([addMore = std::move(addMore)](Scene& scene) {
    shelter::AddShelterServices(scene.AddRoot("services"));
    if (addMore) addMore(scene);
  });
}

void TestShelter::StartScene(SceneBuilder wholeScene) {
  scene_ = std::move(wholeScene);
  stage().RegisterScene("Shelter", scene_);
  stage().LoadScene("Shelter");
  Step();
}

void TestShelter::QuitAndRestart() {
  Quit();
  CrashAndRestart();
}

void TestShelter::CrashAndRestart() {
  Restart();
  StartScene(scene_);
}

// Throws when the save file cannot be read, so the game must have saved first.
std::string TestShelter::ReadSave(std::string_view name) const {
  return XmlManager1::Decrypt(ReadFile(XmlManager1::GetFilePath(name)).value());
}

void TestShelter::WriteSave(std::string_view name, std::string_view xml) const {
  XmlManager1::EncrtyptSaveXML(xml, XmlManager1::GetFilePath(name));
}

}  // namespace lw::test
