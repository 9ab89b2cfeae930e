// Icon 9012: a dog's head, 32 by 32 in 16 colours.
#pragma once

#include "platform/resources.h"

namespace frame {

inline constexpr int icon_size = 32;

platform::IconResource application_icon_resource();

}  // namespace frame
