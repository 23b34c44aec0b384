#include "platformhooks.h"
