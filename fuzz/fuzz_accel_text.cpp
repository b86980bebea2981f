// SPDX-License-Identifier: BSD-3-Clause
// Accelerator texts, which come from translations and from programs' command tables: a text either gives a key
// sequence made of real keys or gives none, and never crashes the menu that shows it.

#include "gqfuzz_fixture.h"

#include <Gq_CmdManager.h>

#include <QAction>
#include <QMenu>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct Target
{
    QMenu* menu;
    int id;
};

const Target& target()
{
    static const Target made = [] {
        GqFuzz::application();
        Gq_CmdManager* manager = Gq_CmdManager::getInstance();
        return Target{GqFuzz::keep(new QMenu), manager->defineCmd("fuzz-accel", QStringLiteral("&Fuzz"))};
    }();
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Target& made = target();
    Gq_CmdManager* manager = Gq_CmdManager::getInstance();
    const QString text = GqFuzz::textOf(data, size);

    QAction* entry = manager->insertCmd(made.menu, made.id, QString(), text);
    if (!entry)
        std::abort();
    const QKeySequence keys = entry->shortcut();
    // Only keys a keyboard sends: no unknown key, no control character.
    for (int i = 0; i < keys.count(); ++i) {
        const int key = keys[i].key();
        if (key == Qt::Key_unknown || key < Qt::Key_Space || (key >= 0x7f && key <= 0x9f))
            std::abort();
    }
    // What the entry shows reads back as the same keys.
    if (QKeySequence::fromString(keys.toString()) != keys)
        std::abort();
    delete entry;

    // Command names are normalized from outside text as well.
    const QByteArray name = GqFuzz::bytesOf(data, size);
    Gq_CmdManager::normalizeCmdName(name.constData());
    Gq_CmdManager::buildIconSetNameBase(name.constData());
    return 0;
}
