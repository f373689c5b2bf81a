/*
 * Keeps a floor's small displays current in late frames: countdown, idle reason, recruiting and
 * buff clocks. They read the save data and the floor but change neither, and set a text again only
 * when its content changes. ForgeJobIcon differs, choosing its sprite when it is enabled.
 */
#include "shelter/world/floor_signs.h"

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shelter/application_manager.h"
#include "shelter/buff_manager.h"
#include "shelter/framework/application_language.h"
#include "shelter/framework/helper1.h"
#include "shelter/framework/resource_manager.h"
#include "shelter/world/forge_floor.h"

namespace lw::shelter {
namespace {

// Rounds up, so 12.3 shows as 13 and 0 appears only once the time is up.
void ShowSeconds(Text& text, float left, int& shown) {
  const int seconds = TruncateToInt(std::ceil(left));
  if (std::exchange(shown, seconds) != seconds) text.SetText(Helper1::ConvertToTime(seconds));
}

std::string_view IdleReason(const Floor& floor) {
  if (!floor.dic_role.empty()) return "Text_NeedsJob";
  return floor.nodeData->l_role.empty() ? "Text_NeedsCrew" : "Text_CrewComing";
}

}  // namespace

void FloorCountdown::OnLateFrame() {
  const float left = floor->nodeData->productTime;
  // With 15 of 60 seconds left the bar is 0.75 full; a maximum of 0 gives an empty bar instead of
  // a division by zero.
  img_progress->fillAmount = floor->curMaxTime > 0 ? 1 - left / static_cast<float>(floor->curMaxTime) : 0;
  ShowSeconds(*t_time, left, shownSeconds_);
}

ForgeJobIcon::ForgeJobIcon(ForgeFloor& forge) : forge_(forge) {}

void ForgeJobIcon::OnEnable() {
  object().Get<Image>()->SetSprite(ResourceManager::Instance()->GetObj(forge_->Job()));
}

void IdleSign::OnLateFrame() {
  const std::string_view key = IdleReason(*floor);
  if (std::exchange(shownKey_, key) != key) t_reason->SetText(StringExtensions::Localize(key));
}

void RecruitSign::OnLateFrame() {
  const S_RadioTower& radio = Hub().s_radioData;
  marker->SetActive(radio.isFree);
  clock->SetActive(!radio.isFree);
  ShowSeconds(*t_time, radio.CDTime, shownSeconds_);
}

void BuffClock::OnLateFrame() {
  const S_BuffNode* running = Hub().s_BuffData.GetBuffData(buff);
  plate->SetActive(running != nullptr);
  // Dividing by the clock rate turns the stored time into seconds.
  if (running) ShowSeconds(*t_time, running->time / BuffManager::kClockRate, shownSeconds_);
}

}  // namespace lw::shelter
