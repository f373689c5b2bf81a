// Stands in for both time services: it answers from the device's clock, in the format of the path asked for.
#pragma once

#include "sdk/time_service.h"

namespace lw::sdk {

class LocalTimeService final : public TimeService {
 public:
  Routine Get(std::string path, Reply& reply) override;

  bool reachable = true;
};

}  // namespace lw::sdk
