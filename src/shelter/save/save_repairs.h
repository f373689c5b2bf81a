// Mends single values of records that were read from files, where that costs the player less than setting the
// whole file aside. Each repair is logged with the name of the file.
#pragma once

#include "shelter/save/save_records.h"

namespace lw::shelter {

// Negative times and counts become zero, and a slot that holds what cannot be in it is emptied.
void RepairValues(SaveRecords& records);

}  // namespace lw::shelter
