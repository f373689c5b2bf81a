/*
 * Sells skill points for coins or diamonds and shows the balances beside the prices. Wallet and
 * research events keep the buttons and the point count current, so a purchase made elsewhere is
 * reflected too. Both ways of buying check the balance, pay, and then pass the points on through
 * Grant.
 */
#include "views/dialogs/shop/skillpoint_shop_item_view.h"

#include "core/localize.h"
#include "core/numbered.h"
#include "data/state/research_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "views/dialogs/research/skill_rules.h"
#include "views/game_sound_manager.h"
#include "views/punch.h"
#include "views/wallet.h"

#include "views/price_tag.h"

namespace lw {
namespace {

ResearchDataMgr& Research() { return ZGameDataMgr::_researchMgr(); }

}  // namespace

void SkillpointShopItemView::OnEnable() {
  Listen(Wallet().ChangeNum, &SkillpointShopItemView::RefreshButtons);
  Listen(Wallet().ChangeMoneyNum, &SkillpointShopItemView::RefreshButtons);
  Listen(Research().ChangePointNum, &SkillpointShopItemView::RefreshPoints);
  // The tile can be enabled before the shop has set its row; OnFirstUpdate does the first drawing
  // in that case.
  if (!info) return;
  // Coins and points are spent while the shop is closed, too.
  RefreshButtons();
  RefreshPoints();
}

void SkillpointShopItemView::OnFirstUpdate() {
  RefreshButtons();
  RefreshPrice();
  RefreshPoints();

  diamondCost->SetText(std::to_string(info->diamondCost()));
  // A pack of 10 or 20 points shows this mark, and one of 5 hides it.
  tenTimes->object().SetActive(info->pointGet() % 10 == 0);
  skillpointIcon->SetSprite(SkillpointIconPath(info->pointType()));
  skillpointIcon2->SetSprite(skillpointIcon->sprite());
  title->SetText(Localize(Numbered("LabSkillpoint", info->pointType())));
}

BigNumber SkillpointShopItemView::GoldCost() const { return Research().GetGoldCost(*info); }

bool SkillpointShopItemView::HasGold() const { return HasCoinsFor(GoldCost()); }

bool SkillpointShopItemView::HasDiamonds() const { return Wallet().gameMoney() >= info->diamondCost(); }

void SkillpointShopItemView::RefreshButtons() {
  goldValue->SetText(Wallet().gameCoin().ToString2());
  goldBtn->SetInteractable(HasGold());
  diamondBtn->SetInteractable(HasDiamonds());
}

void SkillpointShopItemView::RefreshPrice() { goldCost->SetText(GoldCost().ToString2()); }

void SkillpointShopItemView::RefreshPoints() {
  skillpointValue->SetText(std::to_string(Research().GetSkillpointValue(info->pointType())));
}

void SkillpointShopItemView::BuyByGold() {
  soundManager()->SoundUIClick();
  if (!HasGold()) return;
  // GoldCost is worked out anew at each call and rises with the purchase, so payment comes before
  // Grant; the other order would charge the next price.
  Wallet().MinusGameCoin(GoldCost());
  Grant(/*isGold=*/true);
  // The price rose after the wallet reported its change.
  RefreshPrice();
  RefreshButtons();
}

void SkillpointShopItemView::BuyByDiamond() {
  soundManager()->SoundUIClick();
  // The balance is checked here as well, and does not rest on the button being disabled.
  if (!HasDiamonds()) return;
  Wallet().MinusGameMoney(info->diamondCost());
  Grant(/*isGold=*/false);
}

void SkillpointShopItemView::Grant(bool isGold) {
  Research().BuySkillPoint(*info, isGold);
  Punch(skillpointIcon->object());
}

}  // namespace lw
