// The warehouse and its transporters.
#pragma once

#include "views/view_base.h"

namespace lw {

class WarehouseView : public ViewBase {};

}  // namespace lw
