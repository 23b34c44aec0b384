#pragma once

// The block record lives with the render engine, which plays scheduled playlists.
#include "engine/playlist/blockparams.h"
