// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <Port/PortExport.h>

#include <cstdarg>
#include <string>

// Severities of the suite's messages. Fatal handlers react to Port_MsgFatal and Port_MsgUserFatal.
enum Port_MsgType {
    Port_MsgInfo = 1,
    Port_MsgWarning = 2,
    Port_MsgError = 3,
    Port_MsgInternal = 4,
    Port_MsgFatal = 5,
    Port_MsgUserFatal = 6
};

// Receives every dispatched message: its Port_MsgType and the text "<module>:<code> <message>".
class PORT_EXPORT Port_MsgMan
{
public:
    virtual ~Port_MsgMan();
    virtual void output(int type, const wchar_t* text) = 0;
};

// Writes messages to the standard error output, one formatted line at a time.
class PORT_EXPORT Port_MsgManDefault : public Port_MsgMan
{
public:
    Port_MsgManDefault();
    ~Port_MsgManDefault() override;

    // Splits the text into lines: the first one starts with "<SEVERITY>:" unless clean, the text breaks at
    // each '\n', and lines longer than maxLineWidth (when above 0) wrap, at a space where there is one.
    // Returns a new[] array of count new[] lines, released with Port::wcsdel(lines, count).
    wchar_t** msgFormat(int type, bool clean, int maxLineWidth, const wchar_t* text, int* count) const;

    bool getClean() const;
    void setClean(bool clean);
    int getMaxLineWidth() const; // 0: lines are not wrapped
    void setMaxLineWidth(int width);

    void output(int type, const wchar_t* text) override;

private:
    bool m_clean = false;
    int m_maxLineWidth = 0;
};

// Hands each message to every registered manager, and to a built-in manager writing to the standard error
// output, so that no error is lost when a program's own manager ignores it.
//
// Managers are called without any lock held (a manager may run a modal loop or dispatch messages itself).
// removeMsgMan returns only after calls into that manager from other threads have finished, so a manager may
// live on its owner's stack; called from within that manager's own output it does not wait for itself.
class PORT_EXPORT Port_MsgDispatcher
{
public:
    static void addMsgMan(Port_MsgMan* manager); // a manager added twice is called once
    static void removeMsgMan(Port_MsgMan* manager);
    static void dispatch(int type, const wchar_t* text);

    // Whether the built-in standard error manager receives messages (on by default; tests silence it).
    static void setDefaultOutputEnabled(bool enabled);
    static bool isDefaultOutputEnabled();
};

// The sender of a module's messages. The issue functions take a printf format: outside text (file names,
// exception texts) belongs in an argument ("%s"), never in the format.
class PORT_EXPORT Port_MsgManData
{
public:
    static Port_MsgManData createObject(const char* module, const char* source, int line, const char* revision);

    void issueInfo(int code, const char* format, ...) const PORT_PRINTF_FORMAT(3, 4);
    void issueWarning(int code, const char* format, ...) const PORT_PRINTF_FORMAT(3, 4);
    void issueError(int code, const char* format, ...) const PORT_PRINTF_FORMAT(3, 4);
    // Internal errors name the source and line they were issued from: "... (source, line)".
    void issueInternal(int code, const char* format, ...) const PORT_PRINTF_FORMAT(3, 4);
    void issueFatal(int code, const char* format, ...) const PORT_PRINTF_FORMAT(3, 4);
    void issueUserFatal(int code, const char* format, ...) const PORT_PRINTF_FORMAT(3, 4);

    const std::string& module() const { return m_module; }
    const std::string& source() const { return m_source; }
    int line() const { return m_line; }
    const std::string& revision() const { return m_revision; }

private:
    Port_MsgManData() = default;
    void issue(int type, int code, const char* format, std::va_list args) const PORT_PRINTF_FORMAT(4, 0);

    std::string m_module;
    std::string m_source;
    int m_line = 0;
    std::string m_revision;
};
