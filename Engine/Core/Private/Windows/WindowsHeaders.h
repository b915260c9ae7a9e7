#pragma once

// <windows.h> for the platform's own sources, and for nothing else: it defines macros (TEXT, the SPI_ names, min
// and max, ...) that clash with the engine's names. The engine's TEXT survives the include.
#pragma push_macro("TEXT")
#undef TEXT
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#undef TEXT
#pragma pop_macro("TEXT")
