// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_AccelText.h"

#include "Gq_CommandsLog_p.h"

namespace {

// Such a text is a slip nobody would see otherwise: the entry just shows no key.
QKeySequence noAccelFor(const QString& text)
{
    qCWarning(gqCommandsLog,
              "The accelerator text \"%s\" does not parse and gives no accelerator; write it the way Qt names keys, "
              "for instance \"Ctrl+Shift+S\" or \"F5\"",
              qUtf8Printable(text));
    return {};
}

// Qt keeps a character it cannot name as a key of that code; control characters are codes no key sends (Qt's own
// keys for Delete, Tab and the like lie far above them).
bool isKeyboardKey(int key)
{
    return key != Qt::Key_unknown && key >= Qt::Key_Space && (key < 0x7f || key > 0x9f);
}

} // namespace

QKeySequence gqAccelFromText(const QString& text)
{
    if (text.isEmpty())
        return {};
    const QKeySequence keys(text);
    for (int index = 0; index < keys.count(); ++index) {
        if (!isKeyboardKey(keys[index].key()))
            return noAccelFor(text);
    }
    // Keys must also read back from their own text: after a NUL in the text (a stray byte in a translation
    // file), Qt keeps keys beyond the end the sequence reports, which spoil comparisons with other shortcuts.
    const QString shown = keys.toString();
    return shown.isEmpty() || QKeySequence::fromString(shown) != keys ? noAccelFor(text) : keys;
}
