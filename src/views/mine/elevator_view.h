// The elevator: its car empties the shafts' boxes from the top down, and unloads into the store above ground.
#pragma once

#include "views/mine/station_view.h"

namespace lw {

class ElevatorItem;
class Text;
enum class CardType;

class ElevatorView : public StationView {
 public:
  void Click();
  // Sends the car on a circuit, unless it is on one.
  void MoveToFirst();
  // A car that is still on its way down serves the new shafts too.
  void RefreshLength(int count);

  void RefreshLoadText();
  void RefreshStoreText();
  void RefreshLevelText();
  // A `cardID` of 0 means the card in use. Cards for other workers are ignored.
  void RefreshManImg(CardType type, int cardID);

  Handle<Object> elevator;  // The car.
  Handle<Object> elevatorShaft;
  Handle<Text> loadText, storeText, levelText;
  Handle<Image> gold, manImg;
  Handle<Object> storeOre, effect;
  bool working = false;

 protected:
  void OnEnable() override;
  void OnFirstUpdate() override;

 private:
  StationItem& Record() const override;
  void OnManagerRefreshed() override;
  Routine Circuit();
  Routine Move(Vec2 to);
  Routine Load();
  Routine Unload();

  std::shared_ptr<ElevatorItem> elevatorInfo;
  int shaftCount = 0;
  int index = 0;  // The shaft that the car is at or is heading for.
  Vec2 originalPos{};
  float curPer = -1;  // How full the pile in the car looks.
};

}  // namespace lw
