/*
 * Looks the key up in the application settings on every call.
 */
#include "core/game_const.h"

#include "engine/platform/settings.h"

namespace lw {

std::string GameConst::_DES_KEY() { return AppSettings().GetString("des_key"); }

}  // namespace lw
