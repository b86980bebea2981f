// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_FindComboBox.h"

#include "Gq_CommandPosterService.h"
#include "Gq_FindSettings.h"
#include "Gq_SearchStringService.h"
#include "Gq_String.h"

#include <QFontMetrics>
#include <QKeyEvent>

namespace {

const char* const editFindFromComboBoxCommand = "edit-find-from-combobox";

// Wide enough for a usual search text whatever the font: 45 dots.
QSize widenedToDots(QSize size, const QFontMetrics& metrics)
{
    size.setWidth(metrics.horizontalAdvance(QLatin1Char('.')) * 45);
    return size;
}

template <class Service>
Service* registeredService()
{
    return dynamic_cast<Service*>(RozO::InstanceTable::GetInstance().Find(Service::IID));
}

} // namespace

Gq_FindComboBox::Gq_FindComboBox(QWidget* parent, const char* name, bool useSettings)
    : QComboBox(parent)
{
    setObjectName(QString::fromLatin1(name ? name : "Gq_FindComboBox"));
    setEditable(true);
    setDuplicatesEnabled(false);
    // Left to itself, an editable box reports Return twice and inserts the text at the bottom; told to insert
    // nothing, it reports Return not at all. So the box inserts nothing, takes Return in keyPressEvent(), and
    // activation stands for a pick from the list only. Without a completer, no completion can turn a typed text
    // into another entry's text or report a pick of its own.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(this, &QComboBox::textActivated, this, &Gq_FindComboBox::findComboBoxOperation);

    if (useSettings) {
        if (Gq_FindSettings* settings = Gq_FindSettings::getInstance()) {
            connect(settings, &Gq_FindSettings::findStringAdded, this, &Gq_FindComboBox::setContents);
            addItems(settings->getPastFindStrings());
        }
    }
}

Gq_FindComboBox::~Gq_FindComboBox() = default;

const char* Gq_FindComboBox::editFindFromComboBoxName()
{
    return editFindFromComboBoxCommand;
}

void Gq_FindComboBox::postFindFromComboBoxCommand()
{
    if (auto* poster = registeredService<Gq_CommandPosterService>())
        poster->PostCommand(editFindFromComboBoxName());
}

void Gq_FindComboBox::setCurrentSearchString(const QString& text)
{
    if (auto* searchString = registeredService<Gq_SearchStringService>())
        searchString->SetSearchString(Gq_String::convert(text).c_str());
}

QSize Gq_FindComboBox::sizeHint() const
{
    return widenedToDots(QComboBox::sizeHint(), fontMetrics());
}

QSize Gq_FindComboBox::minimumSizeHint() const
{
    return widenedToDots(QComboBox::minimumSizeHint(), fontMetrics());
}

// Not the line edit's returnPressed(): a Return that reaches the line edit itself is reported there, passed up
// to the box, handed back down by the box and reported a second time. Every Return passes here exactly once,
// whether the box (the focus widget) or its line edit received it.
void Gq_FindComboBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        findComboBoxOperation(currentText());
        return;
    }
    QComboBox::keyPressEvent(event);
}

void Gq_FindComboBox::findComboBoxOperation(const QString& text)
{
    setCurrentSearchString(text);
    postFindFromComboBoxCommand();
}

void Gq_FindComboBox::setContents(const QString& /*addedString*/, const QStringList& list)
{
    clear();
    addItems(list);
}
