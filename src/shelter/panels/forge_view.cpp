/*
 * Lists forge recipes, starts a job from a tapped one and cancels a running job. ListRecipes fills
 * forgeNodes, and the scroll cells know a recipe just by its row number there, so the list must be
 * told the new size when the tab changes. A tapped cell hands its recipe to Forge, which trades
 * the materials for a job on the floor held in nodeData. Both panels take that floor's record in
 * Init before they open.
 */
#include "shelter/panels/forge_view.h"

#include <algorithm>

#include "shelter/application_manager.h"
#include "shelter/framework/application_language.h"
#include "shelter/store/store_house.h"
#include "shelter/world/floor_manager.h"
#include "shelter/world/forge_floor.h"

namespace lw::shelter {
namespace {

using Texts = ApplicationLanguage;

constexpr int kMostMaterialShown = 99;
constexpr Color kShort = Color::Hex(0xFF0000);
constexpr Color kEnough = Color::Hex(0x000000);

// Null when the floor's object carries no ForgeFloor; Forge and Cancel answer that with
// Err_FloorCateError.
ForgeFloor* ForgeOf(const S_FloorData& floor) {
  return FloorManager::Instance()->floorObjs.at(floor.FloorIndex)->Get<ForgeFloor>();
}

void ShowMaterial(const ForgeData::ForgeNode& recipe, std::size_t place, Image& icon, Text& text) {
  const bool used = place < recipe.materials.size();
  Show(icon, used);
  Show(text, used);
  if (!used) return;

  const int objID = recipe.materials[place].x;
  const int needed = recipe.materials[place].y;
  const StoreHouse& store = StoreHouse::Instance();
  const int held = store.GetObj(ObjectID(0, objID));
  // A material count of 99 is still written out, while 100 is replaced by plus99. Other kinds show
  // the full count. The colour goes by the true count, so 3 held of 5 needed is red.
  const bool capped = held > kMostMaterialShown && store.JudgeObjCate(objID) == ObjCate::Material;
  icon.SetSprite(ObjSprite(objID));
  text.SetText(
      fmt::format("{}/{}", capped ? std::string(WholeDefine::plus99) : std::to_string(held), needed));
  text.color = held < needed ? kShort : kEnough;
}

}  // namespace

void ForgeView::Init(int _touchIndex) {
  nodeData = FloorRecord(_touchIndex);
  // Returns to the tab of all recipes. It must come before the opening, because the fade-in hook
  // reads the size of forgeNodes.
  _UI_ForgeView->OnAll();
  EnableHud();
}

void ForgeView::ListRecipes(std::optional<ObjCate> cate) {
  dic_data.clear();
  if (cate) {
    Hub().forgeData.GetForgeWithCate(*cate, dic_data, true);
  } else {
    dic_data = Hub().forgeData.GetForgeDic(true);
  }
  forgeNodes.clear();
  // In the order in which the recipes are listed, not that of their drawings' ids.
  for (const ForgeData::ForgeNode& recipe : Hub().forgeData.forgeNodes) {
    // These point into the hub's own list and are valid only while its elements stay in place.
    if (dic_data.contains(recipe.designDrawID)) forgeNodes.push_back(&recipe);
  }
  // Recipes that can be forged come first, and both groups keep their order: with B and D
  // forgeable, A B C D becomes B D A C.
  std::stable_partition(forgeNodes.begin(), forgeNodes.end(),
                        [](const auto* recipe) { return recipe->canForge; });
}

ErrDefine ForgeView::Forge(const ForgeData::ForgeNode& recipe) {
  StoreHouse& store = StoreHouse::Instance();
  if (store.ObjEnough(recipe.designDrawID, 1) != ErrDefine::NONE) return ErrDefine::Err_NotFoundDisignDraw;

  ObjCounts materials;
  // Summed by id, so a material listed twice, with 2 and 3, is checked and taken as 5.
  for (const glm::ivec2 material : recipe.materials) materials[{0, material.x}] += material.y;
  if (const ErrDefine refusal = store.UseObj(materials); refusal != ErrDefine::NONE) return refusal;

  ForgeFloor* forge = ForgeOf(*nodeData);
  // The materials are already taken at this point, so a refusal, or a floor without a forge, must
  // reach the branch that gives them back.
  const ErrDefine answer = forge ? forge->ForgeWeapon(recipe.objID) : ErrDefine::Err_FloorCateError;
  if (answer == ErrDefine::NONE) {
    DisableHud();
  } else {
    for (const auto& [id, count] : materials) store.AddMany(id.oID, count);
  }
  return answer;
}

void UI_ForgeView::OnCreate() {
  btn_all->Calls(*this, &UI_ForgeView::OnAll);
  btn_weapon->Calls(*this, [this] { ShowTab(*btn_weapon, ObjCate::Weapon); });
  btn_armor->Calls(*this, [this] { ShowTab(*btn_armor, ObjCate::Armor); });
}

void UI_ForgeView::OnAll() { ShowTab(*btn_all, std::nullopt); }

void UI_ForgeView::ShowTab(const Button& tab, std::optional<ObjCate> cate) {
  ForgeView& panel = *ForgeView::Instance();
  panel.ListRecipes(cate);
  tabs->Choose(tab);
  list->ShowRows(panel.forgeNodes.size());
}

void UI_ForgeView::OnFadeInBegin() {
  list->totalCount = static_cast<int>(ForgeView::Instance()->forgeNodes.size());
  RefreshLanguage();
}

void UI_ForgeView::RefreshLanguage() {
  t_title->SetText(Texts::Text_Name_Forge());
  t_all->SetText(Texts::Text_btn_all());
  t_close->SetText(Texts::Text_des_tapClose());
  t_armor->SetText(Texts::Text_btn_armor());
  t_weapon->SetText(Texts::Text_btn_weapon());
}

void ForgeScrollCell::OnCreate() {
  BaseScrollCell::OnCreate();
  button_ForgeScrollCell->Calls(*this, [this] {
    ForgeView& panel = *ForgeView::Instance();
    // The recipe is looked up at the tap, since the cell may have been given another row after the
    // handler was bound.
    if (const auto* recipe = EntryAt(panel.forgeNodes, index)) Hub().AlertNotice(panel.Forge(**recipe));
  });
}

void ForgeScrollCell::PrivateDataCallBack(const std::any& row) {
  const auto* entry = EntryAt(ForgeView::Instance()->forgeNodes, row);
  if (!entry) return;
  const ForgeData::ForgeNode& recipe = **entry;
  index = std::any_cast<int>(row);

  text_t_name->SetText(Texts::GetObjName(recipe.objID));
  text_t_time->SetText(WholeDefine::sec_to_hms(recipe.time));
  image_img_time->SetSprite(NamedSprite("icon_time"));
  img_product->SetSprite(ObjSprite(recipe.objID));
  img_quality->SetSprite(QualityPlate(recipe.objID));
  img_drawing->SetSprite(ObjSprite(recipe.designDrawID));
  // Grey means that the drawing is not held. The product, the quality plate and the tag follow
  // this one test.
  img_drawing->grey = StoreHouse::Instance().ObjEnough(recipe.designDrawID, 1) != ErrDefine::NONE;
  img_product->grey = img_quality->grey = img_drawing->grey;
  noPlanTag->SetActive(img_drawing->grey);
  ShowMaterial(recipe, 0, *image_img_cond1, *text_t_cond1);
  ShowMaterial(recipe, 1, *image_img_cond2, *text_t_cond2);
  // A recipe with two materials leaves this third pair hidden.
  ShowMaterial(recipe, 2, *image_img_cond3, *text_t_cond3);
}

void CancelForgeView::Init(int _touchIndex) {
  nodeData = FloorRecord(_touchIndex);
  EnableHud();
}

void CancelForgeView::Cancel() {
  ForgeFloor* forge = ForgeOf(*nodeData);
  Hub().AlertNotice(forge ? forge->CancelForge() : ErrDefine::Err_FloorCateError);
  // The panel closes after a refusal as well.
  DisableHud();
}

void UI_CancelForgeView::OnCreate() {
  btn_cancel->Calls(*this, [] { CancelForgeView::Instance()->Cancel(); });
}

}  // namespace lw::shelter
