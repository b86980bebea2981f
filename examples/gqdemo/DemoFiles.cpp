// SPDX-License-Identifier: BSD-3-Clause
#include "DemoFiles.h"

#include <Gq_MessageBox.h>

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextDocument>

namespace DemoFiles {

void warn(const QString& text)
{
    // Qt::convertFromPlainText escapes characters such as '<' and '&' and turns the line break
    // into a break, so a file name or system message shows exactly as written and the reason stays
    // on its own line.
    Gq_MessageBox::warning(Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal), QMessageBox::Ok);
}

bool saveAtomically(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile file(fileName);
    // The checks run in order and stop at the first failure; a short write counts as a failure,
    // and only commit() replaces the target, so the file on disk changes only when all three
    // succeed.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    // errorString() gives the reason of whichever step failed.
    warn(QCoreApplication::translate("DemoFiles", "'%1' could not be saved:\n%2").arg(fileName, file.errorString()));
    return false;
}

} // namespace DemoFiles
