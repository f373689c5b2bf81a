// A card dealt from a chest. It shows the card as it was before, then counts the new copies into its own
// record, one by one; the player's card has received them all at once.
#pragma once

#include <vector>

#include "data/config/card_info.h"
#include "engine/scene/component.h"

namespace lw {

class Image;
class Text;

class CardItemView3 : public Component {
 public:
  void SetCardIDAndCount(int id, int count);
  void InitView();
  // Starts counting in.
  void Action();

  // A pile, top card first.
  std::vector<Handle<Image>> bgImg;
  Handle<Image> cardImg, proImg, lockImg;
  Handle<Object> levelUpImg;
  Handle<Text> lvText, proText, countText, levelUpText;
  // Particles for a card above Common.
  Handle<Object> sparkle;

 private:
  Routine CountIn();
  void ShowLevel();

  CardInfo cardInfo;
  int _count = 0;  // Copies still to count in.
};

}  // namespace lw
