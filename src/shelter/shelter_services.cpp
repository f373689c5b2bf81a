/*
 * Creates the shelter's services one after another, each as a component on its own named child of
 * the given parent, and returns the hub once its data files are read.
 */
#include "shelter/shelter_services.h"

#include "shelter/application_manager.h"
#include "shelter/buff_manager.h"
#include "shelter/framework/action_event_dispatcher.h"
#include "shelter/framework/application_language.h"
#include "shelter/framework/pool_manager.h"
#include "shelter/framework/resource_manager.h"
#include "shelter/framework/sound_manager.h"
#include "shelter/panels/global_effects_data.h"
#include "shelter/save/player_data.h"

namespace lw::shelter {

ApplicationManager& AddShelterServices(Object& parent) {
  parent.AddChild("events").Add<ActionEventDispatcher>();
  parent.AddChild("pools").Add<PoolManager>();
  parent.AddChild("playerData").Add<PlayerData>();
  parent.AddChild("sprites").Add<ResourceManager>();
  parent.AddChild("sound").Add<SoundManager>();
  parent.AddChild("language").Add<ApplicationLanguage>();
  parent.AddChild("buffs").Add<BuffManager>();
  // The rest of the scene's builder writes its labels before any component is created.
  ApplicationLanguage::LoadTexts();

  auto& hub = parent.AddChild("hub").Add<ApplicationManager>();
  hub.ReadDataFiles();
  // Takes `_Unit` from the hub, so it must follow the hub's creation.
  parent.AddChild("effectsData").Add<GlobalEffectsData>()._Unit = hub._Unit;
  return hub;
}

}  // namespace lw::shelter
