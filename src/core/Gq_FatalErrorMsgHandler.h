// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <Port/Port_Msg.h>

#include <QString>

// Shows fatal messages of the portability layer in a critical message box captioned with the application
// name. Other messages, and messages from threads other than the GUI thread, are left to the other managers.
class Gq_FatalErrorMsgHandler : public Port_MsgManDefault
{
public:
    void output(int type, const wchar_t* text) override;

    // The text shown for a message, one formatted line after the other.
    QString messageText(int type, const wchar_t* text) const;
};
