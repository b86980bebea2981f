#include "Gq_AccelText.h"

QKeySequence gqAccelFromText(const QString& text)
{
    if (text.isEmpty())
        return {};
    const QKeySequence keys(text);
    for (int index = 0; index < keys.count(); ++index) {
        if (keys[index].key() == Qt::Key_unknown)
            return {};
    }
    return keys.toString().isEmpty() ? QKeySequence() : keys;
}
