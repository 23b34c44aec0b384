#pragma once
// Included first by the generated translation units that compile several test files of a folder
// into one test program (cmake/IloHelpers.cmake, ilo_add_tests). QTEST_MAIN and its kin define
// the file's entry point instead of main(); the program's own main() (combinedtestmain.cpp)
// runs the entry registered under the name the program was started by.
#include "combined/ilotestregistry.h"

#include <QTest>

#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                                        \
    int ilo_test_entry(int argc, char *argv[])                                                     \
    {                                                                                              \
        TESTLIB_SELFCOVERAGE_START(#TestObject)                                                    \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                         \
        __VA_ARGS__                                                                                \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
