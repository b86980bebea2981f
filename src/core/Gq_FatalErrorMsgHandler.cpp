// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_FatalErrorMsgHandler.h"

#include "Gq_Application.h"

#include <Port/StringBase.h>

#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>

QString Gq_FatalErrorMsgHandler::messageText(int type, const wchar_t* text) const
{
    int count = 0;
    wchar_t** lines = msgFormat(type, getClean(), getMaxLineWidth(), text, &count);
    QString result;
    for (int i = 0; i < count; ++i)
        result += QString::fromStdString(Port::wcstombs(lines[i])) + QLatin1Char('\n');
    Port::wcsdel(lines, count);
    return result;
}

void Gq_FatalErrorMsgHandler::output(int type, const wchar_t* text)
{
    if (type != Port_MsgFatal && type != Port_MsgUserFatal)
        return;
    if (!Gq_Application::isGuiThread() || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;

    const QString message = messageText(type, text);

    // Whatever the program was doing, the pointer must be usable for the box; it is left so afterwards.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(Qt::ArrowCursor));
    else
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));

    const Gq_Application* application = Gq_Application::getInstance();
    const QString caption = application ? application->getAppName() : QCoreApplication::applicationName();
    QMessageBox box(QMessageBox::Critical, caption, message, QMessageBox::Ok);
    // The text may quote an exception or a file name: never let it be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("Gq_FatalErrorMessageBox"));
    box.exec();
}
