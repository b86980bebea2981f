// SPDX-License-Identifier: BSD-3-Clause
#pragma once

// The main() of tests that need no application object (the portability layer's). Qt's own QTEST_APPLESS_MAIN
// passes an empty variadic argument list, which clang rejects under -Wpedantic.

#include <QTest>

#define GQ_TEST_APPLESS_MAIN(TestClass)                                                                        \
    int main(int argc, char** argv)                                                                            \
    {                                                                                                          \
        TestClass test;                                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                                             \
        return QTest::qExec(&test, argc, argv);                                                                \
    }
