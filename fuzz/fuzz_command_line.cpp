// SPDX-License-Identifier: BSD-3-Clause
// The command line, one argument per NUL-separated piece of the input: the words the library looks for are
// found where they are and nowhere else.

#include "gqfuzz_fixture.h"

#include <Gq_Application.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    GqFuzz::application();
    QList<QByteArray> arguments = GqFuzz::bytesOf(data, size).split('\0');
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    Gq_Application::setCmdArgs(int(arguments.size()), argv.data());

    bool fontExpected = false;
    bool splashExpected = true;
    for (const QByteArray& argument : std::as_const(arguments)) {
        fontExpected = fontExpected || argument == "-fn" || argument == "-font";
        if (argument.contains("nosplash") || argument.contains("intstyle"))
            splashExpected = false;
    }
    if (Gq_Application::isFontGiven() != fontExpected)
        std::abort();
    if (!fontExpected && !Gq_Application::getRequestedFontName().isEmpty())
        std::abort();
    if (Gq_Application::getInstance()->isShowSplashScreen() && !splashExpected)
        std::abort();

    // A null argument list, as some embedding programs pass, is no command line at all.
    Gq_Application::setCmdArgs(0, nullptr);
    if (Gq_Application::isFontGiven())
        std::abort();
    return 0;
}
