/*
 * Shows one card in full. SetCardID fetches the record and RefreshView redraws everything from it,
 * with ShowQuality and ShowWorker doing the parts that depend on quality and kind. Ownership
 * decides between progress and locked hint, and between moving figure and still picture.
 */
#include "views/dialogs/chests/card_item_view2.h"

#include <array>

#include "core/localize.h"
#include "data/state/chest_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/anim/skeleton.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "views/dialogs/chests/chest_looks.h"

namespace lw {
namespace {

// Bright letters need a dark rim, and dark ones a bright rim.
struct QualityInk {
  Color letters, rim;
};
constexpr Color kDarkRim = TextStyle().outlineColor;
constexpr std::array<QualityInk, 4> kQualityInks{
    {{{0, 1, 0}, kDarkRim}, {{0, 0, 1}, {}}, {{0.5F, 0, 0.5F}, {}}, {{1, 0.5F, 0}, kDarkRim}}};

// `x` centres the figure together with its tool or cart.
struct Pose {
  std::string_view figure, clip;
  float x;
};
constexpr Pose kDigging{"miner/miner_", "wk", 6}, kPushing{"transporter/transporter_", "tc", 30};

}  // namespace

void CarditemView2::SetCardID(int id) {
  cardInfo = ZGameDataMgr::_chestDataMgr().GetCardInfoByID(id);
  // An ID without a record leaves the former card on view.
  if (cardInfo) RefreshView();
}

void CarditemView2::RefreshView() {
  const CardInfo& card = *cardInfo;
  nameText->SetText(Localize(Numbered("CardName", card.id())));
  desText->SetText(Localize(Numbered("CardDes", card.id())));
  additionText->SetText(Localize(Numbered("CardType", card.cardType())) + AdditionText(card));
  ShowQuality();

  const bool owned = card.level > 0;
  additionText->object().parent()->SetActive(owned);
  proGO->SetActive(owned);
  lockedHint->SetActive(!owned);
  lockImg->object().SetActive(!owned);
  lockImg->SetSprite(CardLock(card));
  // Emptied for a locked card, or the level of the card shown before would remain.
  lvText->SetText(owned ? Localize("CardLevel", card.level) : "");
  ShowCardProgress(card, *proImg, *proText);
  ShowWorker(owned);
}

void CarditemView2::ShowQuality() {
  // Qualities count from 1, so quality 1 takes entry 0. A quality of 0 wraps to a huge index, and
  // at() throws.
  const QualityInk& ink = kQualityInks.at(static_cast<std::size_t>(cardInfo->quality()) - 1);
  // Changing a copy of the current style keeps its other settings.
  TextStyle style = qualityText->style();
  style.color = ink.letters;
  style.outlineColor = ink.rim;
  qualityText->SetStyle(style);
  qualityText->SetText(Localize(Numbered("CardQuality", cardInfo->quality())));
  qualityImg->SetSprite(CardFrame(*cardInfo));
}

void CarditemView2::ShowWorker(bool owned) {
  // Only owned cards move, and elevator cards never do. Picture and figure exclude each other, so
  // one is always switched off.
  const bool moves = owned && cardInfo->cardType() != CardType::Elevator;
  cardImg->object().SetActive(!moves);
  skeleton->object().SetActive(moves);
  if (!moves) return cardImg->SetSprite(CardPicture(*cardInfo));
  // Elevators have left by now, so whatever is not a miner pushes a cart.
  const Pose& pose = cardInfo->cardType() == CardType::Miner ? kDigging : kPushing;
  skeleton->Load(Numbered(pose.figure, cardInfo->id()));
  skeleton->Play(pose.clip);
  skeleton->object().SetPosition(pose.x, 0);
}

}  // namespace lw
