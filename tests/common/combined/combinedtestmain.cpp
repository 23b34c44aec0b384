// main() of a folder's combined test program. Each test of the folder is reached through a
// symbolic link named like the test (animation_test_animationfactory -> animation_tests), so
// CTest, a developer and the test itself see the same program name as with one program per
// test; `animation_tests <test> [Qt Test options]` works too. A test that starts its own program
// again (QCoreApplication::applicationFilePath() names the combined program) reaches the same test
// through ILO_COMBINED_TEST, which the first start leaves in the environment.
#include "ilotestregistry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {
std::map<std::string, ilo::test::TestEntry> &registry()
{
    static std::map<std::string, ilo::test::TestEntry> tests;
    return tests;
}

std::string baseName(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}
} // namespace

bool ilo::test::registerTest(const char *name, TestEntry entry)
{
    return registry().emplace(name, entry).second;
}

int runTest(const std::string &name, ilo::test::TestEntry entry, int argc, char *argv[])
{
    setenv("ILO_COMBINED_TEST", name.c_str(), 1);
    return entry(argc, argv);
}

int main(int argc, char *argv[])
{
    const auto &tests = registry();
    if (argc > 0) {
        const auto byProgramName = tests.find(baseName(argv[0]));
        if (byProgramName != tests.end())
            return runTest(byProgramName->first, byProgramName->second, argc, argv);
    }
    if (argc > 1) {
        const auto byArgument = tests.find(argv[1]);
        if (byArgument != tests.end()) {
            // The test sees its own name as the program name, as when started through its link.
            std::string program = argv[0];
            program.replace(program.size() - baseName(argv[0]).size(), std::string::npos, argv[1]);
            argv[1] = program.data();
            return runTest(byArgument->first, byArgument->second, argc - 1, argv + 1);
        }
    }
    if (const char *inherited = std::getenv("ILO_COMBINED_TEST")) {
        const auto byEnvironment = tests.find(inherited);
        if (byEnvironment != tests.end())
            return runTest(byEnvironment->first, byEnvironment->second, argc, argv);
    }
    std::fprintf(stderr, "Usage: %s <test> [Qt Test options]\nTests:\n", argc > 0 ? argv[0] : "tests");
    for (const auto &test : tests)
        std::fprintf(stderr, "  %s\n", test.first.c_str());
    return 2;
}
