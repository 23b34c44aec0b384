#include "ianimation.h"
