// The whole shelter scene, with floors open down to the workshop.
#pragma once

#include <gtest/gtest.h>

#include "scenes/shelter/shelter_scene.h"
#include "shelter/framework/message_manager.h"
#include "shelter/panels/base_ui_manager.h"
#include "shelter/panels/recycling_list.h"
#include "support/test_shelter_world.h"

namespace lw::test {

class PanelFixture : public testing::Test, public TestShelterWorld {
 protected:
  static constexpr int kFoods = 212, kWaters = 213, kEleces = 214;
  static constexpr int kMachete = 2001000, kAxe = 2002000, kJacket = 2011000;
  static constexpr int kScrap = 2030000, kCanvas = 2030001, kWire = 2030002, kMachetePlan = 2031000;

  PanelFixture() : TestShelterWorld(kWorkshop, shelter::BuildShelter) { Step(); }

  void WaitForFade() { Wait(0.4F); }
  // Once any fade is over, through real hit-testing.
  void Press(const Component& widget) {
    WaitForFade();
    Tap(widget.object());
  }
  // The text of the message box; empty while that is hidden.
  static std::string Notice() {
    const Text& text = *shelter::MessageManager::Instance()->_UiMessageManager->_MessageText;
    return text.object().active() ? text.text() : "";
  }
  template <class Cell>
  static std::vector<Cell*> CellsOf(const Handle<shelter::RecyclingList>& list) {
    return list->content->GetAllInChildren<Cell>();
  }
};

}  // namespace lw::test
