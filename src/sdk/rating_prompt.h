// The store's request to rate the game.
#pragma once

#include "engine/scene/callback.h"

namespace lw::sdk {

enum class RatingAction { Refuse, Postpone, Feedback, Rate };

class RatingPrompt {
 public:
  virtual ~RatingPrompt() = default;

  [[nodiscard]] virtual bool CanRequest() const = 0;
  virtual void Request(Callback<RatingAction> answer) = 0;
  virtual void DisableRequests() = 0;
};

}  // namespace lw::sdk
