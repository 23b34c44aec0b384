#pragma once
// The tests of a combined test program register their entry points here (ilocombinedtest.h);
// its main() (combinedtestmain.cpp) runs the one it is asked for.

namespace ilo::test {
using TestEntry = int (*)(int argc, char *argv[]);
bool registerTest(const char *name, TestEntry entry);
} // namespace ilo::test
