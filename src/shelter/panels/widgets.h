// Small pieces that several panels share.
#pragma once

#include <array>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shelter/config/equip_data.h"
#include "shelter/save/save_records.h"

namespace lw::shelter {

class Role;

// Shows or hides a widget's object.
void Show(const Component& widget, bool shown);

// From the sprite index.
Sprite NamedSprite(std::string_view name);
Sprite ObjSprite(int objID);
Sprite FloorPicture(FloorCate cate);
// The plate, in the colour of its quality, that an object is shown on.
Sprite QualityPlate(int objID);

// The kind and the number of a floor.
std::string FloorText(const S_FloorData& floor);
std::string DurationText(float seconds);
std::string AttackText(float least, float most);
std::string AttackText(const EquipData::WeaponNode& weapon);

// How full a bar is. Nothing of nothing is empty, and anything of nothing is full.
float BarShare(int amount, int capacity);

const std::shared_ptr<S_FloorData>& FloorRecord(int floorIndex);
// What the store holds of a category. The better kinds come first, so that no heap of gifts buries them.
std::vector<std::pair<ObjectID, int>> HeldObjects(ObjCate cate);
// Null for a survivor who has no object in the scene.
Role* FindRole(ObjectID id);
// Has the hub recompute the four capacity totals, which also refreshes the top bar.
void PostCapacityChange();

// Spares a countdown text from being rewritten in every frame.
struct FrameInterval {
  int interval = 0;
  int maxInterval = 10;

  // Counts a frame; true for the one after `maxInterval` others.
  bool Due();
};

// An amount to pay, and whether the store holds it.
struct CostRow {
  Handle<Object> root;
  Handle<Image> icon;
  Handle<Text> text;
  Handle<Image> mark;
};

// Lights up one of the buttons below its object.
class TabStrip : public Component {
 public:
  Sprite chosenFace;
  Sprite otherFace;

  void Choose(const Button& tab) const;
};

}  // namespace lw::shelter
