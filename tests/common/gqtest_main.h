// SPDX-License-Identifier: BSD-3-Clause
#pragma once

// The library's tests run under the library's own application object, as programs built on it do.

#include "Gq_Application.h"

#include <QTest>

// setCmdArgs() is called before the application object is built, and the application object is
// built before the test object, so test constructors and slots can reach
// Gq_Application::getInstance(). QTEST_SET_MAIN_SOURCE_PATH records the source directory for
// QFINDTESTDATA. The application lives on the stack until qExec() returns.
#define GQ_TEST_MAIN(TestClass)                                                                                        \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        Gq_Application::setCmdArgs(argc, argv);                                                                        \
        Gq_Application app(argc, argv);                                                                                \
        TestClass test;                                                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
