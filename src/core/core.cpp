#include "core.h"

Core::Core() = default;

Core::~Core() = default;
