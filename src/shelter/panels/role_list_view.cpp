/*
 * Builds the table of survivors from the store, sorts it and shows it as a list of cells. Init
 * fills dic_roleData, the tabs re-sort it in place, and each cell looks up its entry by row
 * number. The order of that one table is thus the order on screen, and the list has to be shown
 * again after each sort. A tap on a cell opens the assignment panel for its survivor.
 */
#include "shelter/panels/role_list_view.h"

#include <algorithm>

#include "engine/render/material.h"
#include "shelter/application_manager.h"
#include "shelter/framework/application_language.h"
#include "shelter/panels/assignment_role_manager_view.h"
#include "shelter/world/role.h"

namespace lw::shelter {
namespace {

using Texts = ApplicationLanguage;

constexpr Color kPosted = Color::Hex(0x7A5A44);
constexpr Color kUnassigned = Color::Hex(0xD23B3B);

// Strict comparisons throughout: equals must give false both ways, which stable_sort requires and
// which lets them keep their order.
bool ComesBefore(const Role& a, const Role& b, RoleOrder order) {
  switch (order) {
    case RoleOrder::Name: return a.localData->roleName < b.localData->roleName;
    case RoleOrder::Attack: return a.averageAttack > b.averageAttack;
    case RoleOrder::Level: return a.localData->level > b.localData->level;
    case RoleOrder::State: return a.localData->roleState > b.localData->roleState;
  }
  return false;
}

}  // namespace

void RoleListView::Init() {
  // The slot is taken first: if this very panel holds it, closing empties the tables.
  Hub().SetDialog(*this);
  dic_role = StoreHouse::Instance().GetObj(ObjCate::Role);
  dic_roleData.clear();
  for (const auto& [id, count] : dic_role) {
    // An ID without a live role gets no row, so this table can be shorter than dic_role.
    if (Role* role = FindRole(id)) dic_roleData.emplace_back(role);
  }
  // Matches the name tab, which EnableHud marks as chosen.
  Sort(RoleOrder::Name);
  Hud().EnableHud();
}

void RoleListView::DisableHud() {
  ModalPanel::DisableHud();
  dic_role.clear();
  dic_roleData.clear();
}

void RoleListView::Sort(RoleOrder order) {
  std::ranges::stable_sort(dic_roleData, [order](const Handle<Role>& a, const Handle<Role>& b) {
    return ComesBefore(*a, *b, order);
  });
}

void UI_RoleListView::OnCreate() {
  const auto sortsBy = [this](Button& tab, RoleOrder order) {
    // Sorts before the refresh, because the cells read the table while they are being filled.
    // `tab` refers to the button itself, so the capture stays valid after sortsBy returns.
    tab.Calls(*this, [this, &tab, order] {
      RoleListView::Instance()->Sort(order);
      tabs->Choose(tab);
      RefreshLanguage();
    });
  };
  sortsBy(*btn_name, RoleOrder::Name);
  sortsBy(*btn_attack, RoleOrder::Attack);
  sortsBy(*btn_level, RoleOrder::Level);
  sortsBy(*btn_state, RoleOrder::State);
}

void UI_RoleListView::EnableHud() {
  PanelHud::EnableHud();
  tabs->Choose(*btn_name);
}

void UI_RoleListView::RefreshLanguage() {
  const auto& roles = RoleListView::Instance()->dic_roleData;
  list->ShowRows(roles.size());
  emptyNote->SetActive(roles.empty());
}

void RoleScrollCell::OnCreate() {
  BaseScrollCell::OnCreate();
  btn_Cell->Calls(*this, &RoleScrollCell::OnClick);
}

void RoleScrollCell::PrivateDataCallBack(const std::any& row) {
  const auto* entry = EntryAt(RoleListView::Instance()->dic_roleData, row);
  // Two cases leave the cell as it was: a row beyond the table, which is emptied on closing, and a
  // handle whose role is gone.
  if (!entry || !*entry) return;
  const Role& role = **entry;
  const S_RoleDataNode& record = *role.localData;

  roleID = record.roleID;
  t_name->SetText(record.roleName);
  t_level->SetText(Texts::Text_LevelDes(record.level));
  // FloorRecord is dereferenced below, so it is asked only when the survivor has a floor.
  const bool posted = record.indexRoleInFloor != S_RoleDataNode::kNoFloor;
  t_post->SetText(posted ? FloorText(*FloorRecord(record.indexRoleInFloor))
                         : StringExtensions::Localize("Text_Unassigned"));
  t_post->color = posted ? kPosted : kUnassigned;
  t_HP->SetText(Texts::Text_ResNumData(record.curHP, role.baseHP));
  img_process->material->SetFloat(Material::kProgress, BarShare(record.curHP, role.baseHP));
  t_attackValue->SetText(AttackText(role.curMinAttack, role.curMaxAttack));
  img_avatar->SetSprite(ObjSprite(roleID.oID));
  img_quality->SetSprite(QualityPlate(roleID.oID));
}

void RoleScrollCell::OnClick() const {
  // Looked up again by ID, since the role may have gone since the cell was filled; then the tap
  // does nothing.
  if (const Role* role = FindRole(roleID)) AssignmentRoleManagerView::Instance()->InitData(role->localData);
}

}  // namespace lw::shelter
