// The beeper's header now lives with the rest of the SDL code; this one forwards until the application
// includes "sound/sdl/sdl_beeper.h" itself.
#pragma once

#include "sound/sdl/sdl_beeper.h"
