// SPDX-License-Identifier: BSD-3-Clause
#include "DemoTables.h"

#include <Gq_BigTable.h>
#include <Gq_BigTableCheckColumnItem.h>
#include <Gq_BigTableComboColumnItem.h>
#include <Gq_CmdManager.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

const char* const DemoTables::tenMillionRowsCmd = "demo-ten-million-rows";

namespace {

constexpr int rowCount = 10'000'000;
const QStringList kinds{QStringLiteral("Bolt"), QStringLiteral("Nut"), QStringLiteral("Washer"),
                        QStringLiteral("Spring")};

// Row data pointers carry the record number; nothing is stored per row but edits.
quintptr recordOf(void* row)
{
    return quintptr(row);
}

class PartsTable : public Gq_BigTable
{
public:
    explicit PartsTable(QWidget* parent)
        : Gq_BigTable(parent, "demo parts table")
    {
        setNumColumns(5);
        const QStringList labels{tr("Record"), tr("Name"), tr("Weight"), tr("Stocked"), tr("Kind")};
        for (int c = 0; c < labels.size(); ++c)
            setColumnLabel(c, labels.at(c));
        setColumnItem(3, new Gq_BigTableCheckColumnItem(this));
        setColumnItem(4, new Gq_BigTableComboColumnItem(this, kinds, false, true));
        setColumnReadOnly(0, true);
        setColumnWidth(1, 160);
        RowVector rows(rowCount);
        for (int i = 0; i < rowCount; ++i)
            rows[size_t(i)] = reinterpret_cast<void*>(quintptr(i) + 1);
        setRowVector(rows);
    }

    QString getText(RowDataPointer row, int col) const override
    {
        const quintptr record = recordOf(row);
        const auto edited = m_edits.constFind({record, col});
        if (edited != m_edits.cend())
            return *edited;
        switch (col) {
        case 0:
            return QString::number(record);
        case 1:
            return QStringLiteral("Part %1").arg(record * 7919 % 1000003);
        case 2:
            return QString::number(double(record % 997) / 10.0, 'f', 1);
        case 3:
            return record % 3 == 0 ? tr("yes") : tr("no");
        default:
            return kinds.at(int(record % 4));
        }
    }

    QVariant getAuxiliaryData(RowDataPointer row, int col, const QString& name) const override
    {
        if (col == 3 && name == Gq_BigTableCheckColumnItem::getCheckValueAuxName())
            return getText(row, 3) == tr("yes");
        return QVariant();
    }

    void setText(RowDataPointer row, int col, const QString& text) override { m_edits.insert({recordOf(row), col}, text); }

    void setAuxiliaryData(RowDataPointer row, int col, const QString& name, const QVariant& value) override
    {
        if (col == 3 && name == Gq_BigTableCheckColumnItem::getCheckValueAuxName())
            setText(row, col, value.toBool() ? tr("yes") : tr("no"));
    }

private:
    static QString tr(const char* text) { return QCoreApplication::translate("DemoTables", text); }

    QHash<QPair<quintptr, int>, QString> m_edits;
};

QPointer<QWidget> window;

} // namespace

void DemoTables::defineCmds()
{
    Gq_CmdManager::getInstance()->defineCmd(tenMillionRowsCmd, QCoreApplication::translate("DemoTables", "&Ten million rows"),
                                            QCoreApplication::translate("DemoTables", "Opens a table of ten million rows"),
                                            QCoreApplication::translate("DemoTables", "Ten million rows"));
}

QWidget* DemoTables::showWindow(QWidget* parent)
{
    if (!window) {
        QElapsedTimer timer;
        timer.start();
        window = new QWidget(parent, Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setObjectName(QStringLiteral("demo ten million rows"));
        window->setWindowTitle(QCoreApplication::translate("DemoTables", "Ten million rows"));
        auto* layout = new QVBoxLayout(window);
        auto* table = new PartsTable(window);
        auto* status = new QLabel(window);
        layout->addWidget(table);
        layout->addWidget(status);
        status->setText(QCoreApplication::translate("DemoTables", "%L1 rows ready in %2 ms. Click a header to sort "
                                                                  "(again to reverse), type or press F2 to edit.")
                            .arg(table->getNumRows())
                            .arg(timer.elapsed()));
        QObject::connect(table, &Gq_BigTable::sortFinished, status, [status, table](int col) {
            status->setText(QCoreApplication::translate("DemoTables", "Sorted by %1.").arg(table->getColumnLabel(col)));
        });
        QObject::connect(table, &Gq_BigTable::valueChanged, status, [status](int row, int col) {
            status->setText(QCoreApplication::translate("DemoTables", "Row %L1, column %2 changed.").arg(row).arg(col));
        });
        window->resize(800, 600);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
