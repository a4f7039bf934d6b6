#pragma once

// Deliberately bad: the engine reaches up into foundation.
#include "foundation/logger.h"
