// SPDX-License-Identifier: BSD-3-Clause
// Texts that come back from the settings file, which the user (or a damaged disk) may have changed: a widget
// placement and a main window's layout. Neither may crash, hang or apply part of a broken text.

#include "gqfuzz_fixture.h"

#include <Gq_Application.h>
#include <Gq_MainFrame.h>
#include <Gq_WidgetPlacement.h>

#include <QDockWidget>
#include <QToolBar>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

Gq_MainFrame* frame()
{
    static Gq_MainFrame* const window = [] {
        GqFuzz::application();
        auto* made = GqFuzz::keep(new Gq_MainFrame);
        made->addToolBar(QStringLiteral("One"))->setObjectName(QStringLiteral("one"));
        made->addToolBar(QStringLiteral("Two"))->setObjectName(QStringLiteral("two"));
        auto* dock = new QDockWidget(QStringLiteral("Dock"), made);
        dock->setObjectName(QStringLiteral("dock"));
        made->addDockWidget(Qt::LeftDockWidgetArea, dock);
        return made;
    }();
    return window;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Gq_MainFrame* const window = frame();
    const QString text = GqFuzz::textOf(data, size);

    // A placement that decodes must encode to a text that decodes to the same placement.
    Gq_WidgetPlacement placement;
    if (placement.decode(text) && Gq_WidgetPlacement(placement.encode()).encode() != placement.encode())
        std::abort();

    window->setWindowLayout(text);
    return 0;
}
