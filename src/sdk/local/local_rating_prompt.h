// Stands in for the request to rate the game. There is no store to rate it in, so it answers by itself.
#pragma once

#include "engine/scene/stage.h"
#include "sdk/rating_prompt.h"

namespace lw::sdk {

class LocalRatingPrompt final : public RatingPrompt {
 public:
  bool CanRequest() const override { return enabled_; }
  void Request(Callback<RatingAction> answer) override {
    Stage::Current().Post([answer, action = choice] { answer(action); });
  }
  void DisableRequests() override { enabled_ = false; }

  RatingAction choice = RatingAction::Postpone;

 private:
  bool enabled_ = true;
};

}  // namespace lw::sdk
