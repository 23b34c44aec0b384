#pragma once

// The time code lives with the render engine, which plays scheduled playlists.
#include "engine/playlist/timecode.h"
