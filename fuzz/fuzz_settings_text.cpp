// Texts that come back from the settings file, which the user (or a damaged disk) may have changed: a widget
// placement and a main window's layout. Neither may crash, hang or apply part of a broken text.

#include <Gq_Application.h>
#include <Gq_MainFrame.h>
#include <Gq_WidgetPlacement.h>

#include <QToolBar>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct Fixture
{
    Fixture()
    {
        static int argc = 3;
        static char name[] = "fuzz_settings_text";
        static char platform[] = "-platform";
        static char offscreen[] = "offscreen";
        static char* argv[] = {name, platform, offscreen, nullptr};
        application = std::make_unique<Gq_Application>(argc, argv);
        frame = std::make_unique<Gq_MainFrame>();
        frame->addToolBar(QStringLiteral("One"))->setObjectName(QStringLiteral("one"));
        frame->addToolBar(QStringLiteral("Two"))->setObjectName(QStringLiteral("two"));
    }
    std::unique_ptr<Gq_Application> application;
    std::unique_ptr<Gq_MainFrame> frame;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Fixture fixture;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    // A placement that decodes must encode to a text that decodes to the same placement.
    Gq_WidgetPlacement placement;
    if (placement.decode(text) && Gq_WidgetPlacement(placement.encode()).encode() != placement.encode())
        std::abort();

    fixture.frame->setWindowLayout(text);
    return 0;
}
