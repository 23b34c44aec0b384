#pragma once

// The playlist editor's filter, frame-edit and white-channel panels are the side panels of the
// settings windows area; it shows a block's values with updateWidgets and stores what they emit.

#include "settingswindows/panels/enhancementwindow.h"
#include "settingswindows/panels/frameeditwindow.h"
#include "settingswindows/panels/whitechannelwindow.h"
