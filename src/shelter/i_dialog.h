// The controller of a modal panel, as the hub's one modal slot sees it.
#pragma once

namespace lw::shelter {

class IDialog {
 public:
  virtual void DisableHud() = 0;
  virtual void EnableHud() = 0;

 protected:
  ~IDialog() = default;
};

}  // namespace lw::shelter
