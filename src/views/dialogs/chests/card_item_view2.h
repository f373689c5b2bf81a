// The big card of the collection: who the worker is, what the card does, and how far its next level is.
#pragma once

#include <memory>

#include "data/config/card_info.h"
#include "engine/scene/component.h"

namespace lw {

class Image;
class Skeleton;
class Text;

class CarditemView2 : public Component {
 public:
  void SetCardID(int id);
  void RefreshView();

  Handle<Object> proGO;
  // Takes the place of `proGO` for a card that is not owned.
  Handle<Object> lockedHint;
  Handle<Image> lockImg, cardImg, proImg, qualityImg;
  Handle<Text> proText, nameText, qualityText, desText, additionText, lvText;
  Handle<Skeleton> skeleton;

 private:
  void ShowQuality();
  void ShowWorker(bool owned);

  std::shared_ptr<const CardInfo> cardInfo;
};

}  // namespace lw
