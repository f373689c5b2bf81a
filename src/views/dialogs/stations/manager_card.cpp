/*
 * Draws the parts that views of a manager share, looking up the label, plate and portrait of a
 * rank in one table.
 */
#include "views/dialogs/stations/manager_card.h"

#include <array>

#include "core/localize.h"
#include "data/state/manager_item.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "views/dialogs/stations/station_texts.h"

namespace lw {
namespace {

// `portraits` is only the start of a sprite path, to which `DrawCard` adds the ending for the
// gender.
struct RankLook {
  std::string_view key;
  std::string_view portraits;
  std::string_view plate;
};

// By `EManagerTitle`.
constexpr std::array<RankLook, 3> kRanks{{
    {"Junior", "Icon/icon_manager_junior", "ui/plate_green"},
    {"Medium", "Icon/icon_manager_medium", "ui/plate_blue"},
    {"Senior", "Icon/icon_manager_senior", "ui/plate_amber"},
}};

}  // namespace

void ManagerCard::DrawCard(const ManagerItem& manager) const {
  const auto rank = static_cast<std::size_t>(manager._title);
  const bool known = rank < kRanks.size();
  // A rank outside the table borrows the first row's pictures but gets an empty title, so rank 3
  // shows a junior plate without a label. A negative rank turns into a huge unsigned number and
  // fails the same test.
  const RankLook& look = kRanks[known ? rank : 0];
  name->SetText(manager._name);
  title->SetText(known ? Localize(look.key) : "");
  plate->SetSprite(look.plate);
  head->SetSprite(std::string(look.portraits) +
                  (manager._gender == EManagerGender::Male ? "_male" : "_female"));
  icon->SetSprite(SkillIcon(manager._bufKind));
}

}  // namespace lw
