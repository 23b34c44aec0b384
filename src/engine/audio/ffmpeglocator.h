#pragma once

// The media helper programs are found by the platform layer (platform/mediatools.h).
#include "platform/mediatools.h"
