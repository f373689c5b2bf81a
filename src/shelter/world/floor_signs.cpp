#include "shelter/world/floor_signs.h"

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shelter/application_manager.h"
#include "shelter/framework/helper1.h"
#include "shelter/framework/resource_manager.h"
#include "shelter/world/forge_floor.h"

namespace lw::shelter {

void FloorCountdown::OnLateFrame() {
  const float left = floor->nodeData->productTime;
  img_progress->fillAmount = floor->curMaxTime > 0 ? 1 - left / static_cast<float>(floor->curMaxTime) : 0;
  const int seconds = TruncateToInt(std::ceil(left));
  if (std::exchange(shownSeconds_, seconds) != seconds) t_time->SetText(Helper1::ConvertToTime(seconds));
}

ForgeJobIcon::ForgeJobIcon(ForgeFloor& forge) : forge_(forge) {}

void ForgeJobIcon::OnEnable() {
  object().Get<Image>()->SetSprite(ResourceManager::Instance()->GetObj(forge_->Job()));
}

void RecruitSign::OnLateFrame() { marker_->SetActive(Hub().s_radioData.isFree); }

}  // namespace lw::shelter
