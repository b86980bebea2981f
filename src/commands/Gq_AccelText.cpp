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

} // namespace

QKeySequence gqAccelFromText(const QString& text)
{
    if (text.isEmpty())
        return {};
    const QKeySequence keys(text);
    for (int index = 0; index < keys.count(); ++index) {
        if (keys[index].key() == Qt::Key_unknown)
            return noAccelFor(text);
    }
    return keys.toString().isEmpty() ? noAccelFor(text) : keys;
}
