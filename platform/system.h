// All system services of one runtime, as the program sees them.
#pragma once

#include "platform/assets.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "platform/services.h"
#include "platform/sound.h"

namespace ql {

class System : public Clock, public Files, public Registry, public Sound, public Services, public Assets {};

}  // namespace ql
