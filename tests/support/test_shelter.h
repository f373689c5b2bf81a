// A running shelter game for tests: its services, and whatever else of the scene a test needs.
#pragma once

#include <string>

#include "engine/scene/stage.h"
#include "shelter/application_manager.h"
#include "shelter/store/store_house.h"
#include "support/test_engine.h"

namespace lw::test {

class TestShelter : public TestEngine {
 public:
  // Nothing runs until `Start`, so a test can first fill the store, write save files or override resources.
  using TestEngine::TestEngine;

  // Loads the services, followed by what `addMore` builds, and runs the hub's start-up.
  void Start(SceneBuilder addMore = {});
  // The same for a scene that adds the services itself.
  void StartScene(SceneBuilder wholeScene);
  // Quits in order, which saves, and starts the same scene again as a new process would.
  void QuitAndRestart();
  // Starts again without quitting: only what was saved before is there.
  void CrashAndRestart();

  shelter::ApplicationManager& hub() const { return shelter::Hub(); }
  shelter::StoreHouse& store() const { return shelter::StoreHouse::Instance(); }
  int Held(int objID) const { return store().GetObj(shelter::ObjectID(0, objID)); }

  // The plain XML of a save file, such as "sroledata".
  std::string ReadSave(std::string_view name) const;
  void WriteSave(std::string_view name, std::string_view xml) const;

 private:
  SceneBuilder scene_;
};

}  // namespace lw::test
