// A text with small pictures in it. Each tag made by `AppUtils::GetImageStr` shows the picture "Icon/NAME".
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lw {

class TextPic : public Text {
 public:
  using Text::Text;

  void Draw(DrawList& list, const Surface& surface) override;

  // One image for each tag, then the spare ones, which are hidden.
  std::vector<Handle<Image>> m_ImagesPool;

 protected:
  void OnCreate() override;
  void OnTextChanged() override;

 private:
  Image& PooledImage(std::size_t index);

  bool attached_ = false;
};

}  // namespace lw
