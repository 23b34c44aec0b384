#pragma once

// GLSL 330 core sources of the realistic simulation's nine programs.

namespace SimShaders {

extern const char *const kFsQuadVS;
extern const char *const kBgVS;
extern const char *const kBgFS;
extern const char *const kLedVS;
extern const char *const kLedFS;
extern const char *const kBrightFS;
extern const char *const kDownFS;
extern const char *const kUpFS;
extern const char *const kStreakFS;
extern const char *const kAddFS;
extern const char *const kHistoryFS;
extern const char *const kCompositeFS;

} // namespace SimShaders
