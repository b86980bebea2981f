// SPDX-License-Identifier: BSD-3-Clause
#include "DemoTableDocument.h"

#include "DemoCsv.h"
#include "DemoFiles.h"

#include <QAbstractTableModel>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace {

// The width of the widest row.
int widestRow(const QList<QStringList>& rows)
{
    // qsizetype matches QStringList::size() for std::max; an empty list gives 0.
    qsizetype widest = 0;
    for (const QStringList& row : rows)
        widest = std::max(widest, row.size());
    return int(widest);
}

// The separator a file name asks for by its extension, else the fallback.
QChar separatorForFile(const QString& fileName, QChar fallback)
{
    // The extension is compared without regard to case: "data.TSV" gives a tab, and "notes.txt"
    // gives the fallback.
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix.compare(QLatin1String("tsv"), Qt::CaseInsensitive) == 0)
        return QChar(DemoCsv::tab);
    if (suffix.compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0)
        return QChar(DemoCsv::comma);
    return fallback;
}

// The size of a new table: small enough to see whole, big enough to start typing.
constexpr int newTableRows = 8;
// onNewModel uses these constants to build 8 rows of 4 empty cells.
constexpr int newTableColumns = 4;

} // namespace

// The cells of one table document as an item model; the table's rows are kept here, and every change is
// reported to the document through changed (row and column, or -1 and -1 for a change of shape).
class DemoTableCells : public QAbstractTableModel
{
public:
    explicit DemoTableCells(QObject* parent)
        : QAbstractTableModel(parent)
    {
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A flat table: a valid parent has no children.
        return parent.isValid() ? 0 : int(table.rows.size());
    }
    // Kept apart from the rows, because rows may be ragged; it is the width of the widest row, or
    // wider after an insertColumn.
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : columns; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Display and edit both give the raw cell text.
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return QVariant();
        return cell(index.row(), index.column());
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        // Only EditRole writes, and only through setCell, which checks the bounds.
        return role == Qt::EditRole && index.isValid() && setCell(index.row(), index.column(), value.toString());
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // Every cell is editable.
        return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Vertical headers keep the base class's row numbers.
        if (role != Qt::DisplayRole || orientation == Qt::Vertical)
            return QAbstractTableModel::headerData(section, orientation, role);
        return columnName(section);
    }

    // Spreadsheet column names: A to Z, then AA, AB, ...
    static QString columnName(int column)
    {
        QString name;
        // Bijective base 26. Column 0 gives n=1, which is "A". Column 25 gives n=26, which is "Z".
        // Column 26 gives n=27, which is 'A', then n=1 adds another 'A' for "AA". Column 27 gives
        // n=28, which is 'B', then 'A' for "AB".
        for (int n = column + 1; n > 0; n = (n - 1) / 26)
            name.prepend(QChar(u'A' + (n - 1) % 26));
        return name;
    }

    QString cell(int row, int column) const
    {
        if (row < 0 || row >= table.rows.size() || column < 0)
            return QString();
        // value() gives an empty string past the end of a short row, so missing cells read as
        // blank.
        return table.rows.at(row).value(column);
    }

    bool setCell(int row, int column, const QString& text)
    {
        if (row < 0 || row >= table.rows.size() || column < 0 || column >= columns)
            return false;
        QStringList& fields = table.rows[row];
        // An unchanged value returns true with no signal and no modified flag. Writing "" to a
        // missing cell of a short row also counts as unchanged.
        if (fields.value(column) == text)
            return true;
        // A short row is padded with empty fields up to the column being written.
        while (fields.size() <= column)
            fields << QString();
        fields[column] = text;
        const QModelIndex changedIndex = index(row, column);
        Q_EMIT dataChanged(changedIndex, changedIndex, {Qt::DisplayRole, Qt::EditRole});
        // Runs after the view is told, so the document marks itself modified and broadcasts the
        // cell.
        changed(row, column);
        return true;
    }

    bool insertRow(int row)
    {
        if (row < 0 || row > table.rows.size())
            return false;
        beginInsertRows(QModelIndex(), row, row);
        // The new row is filled to the full width. In a table with no columns it gets one field,
        // and the column count rises to 1.
        table.rows.insert(row, QStringList(std::max(columns, 1), QString()));
        columns = std::max(columns, 1);
        endInsertRows();
        // (-1, -1) reports a change of shape.
        changed(-1, -1);
        return true;
    }

    bool insertColumn(int column)
    {
        // column == columns appends at the right edge.
        if (column < 0 || column > columns)
            return false;
        beginInsertColumns(QModelIndex(), column, column);
        ++columns;
        for (QStringList& fields : table.rows) {
            // Short rows are padded to the old width first, so the new field lands at its index.
            // Example: the count goes from 3 to 4 with an insert at 2, and a row of 1 field
            // becomes 3 fields, then 4.
            while (fields.size() < columns - 1)
                fields << QString();
            fields.insert(column, QString());
        }
        endInsertColumns();
        changed(-1, -1);
        return true;
    }

    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override
    {
        // Written to reject ranges past the end: with 5 rows, row 4 and count 2 fails, because 4 >
        // 3.
        if (parent.isValid() || row < 0 || count <= 0 || row > table.rows.size() - count)
            return false;
        beginRemoveRows(QModelIndex(), row, row + count - 1);
        table.rows.remove(row, count);
        endRemoveRows();
        // The column count shrinks to the widest remaining row; removing every row drops it to 0.
        const int widest = widestRow(table.rows);
        if (widest < columns) {
            beginRemoveColumns(QModelIndex(), widest, columns - 1);
            columns = widest;
            endRemoveColumns();
        }
        changed(-1, -1);
        return true;
    }

    // Takes a whole new table, as read from a file or made new.
    void reset(DemoCsvTable newTable)
    {
        beginResetModel();
        table = std::move(newTable);
        // The width comes from the widest row read, so ragged input gets enough columns for its
        // longest line.
        columns = widestRow(table.rows);
        endResetModel();
    }

    DemoCsvTable table;
    int columns = 0;
    // A no-op by default, so the cells work before the document sets its own handler.
    std::function<void(int, int)> changed = [](int, int) {};
};

class DemoTableDocumentPrivate
{
public:
    DemoTableCells* cells = nullptr;
    QChar separator;
};

DemoTableDocument::DemoTableDocument(Gq_MvFactory* factory, int modelType)
    : Gq_MvModel(factory, modelType)
    , d(std::make_unique<DemoTableDocumentPrivate>())
{
    // A child of the document, so it is deleted with it.
    d->cells = new DemoTableCells(this);
    // The starting separator comes from the model type; opening or saving under a .csv or .tsv
    // name can change it later.
    d->separator = QChar(modelType == TsvTable ? DemoCsv::tab : DemoCsv::comma);
    // Every cell edit or change of shape marks the document modified and broadcasts the change to
    // its views.
    d->cells->changed = [this](int row, int column) {
        setModified(true);
        DemoTableCellChange change(row, column);
        broadcastModelChange(&change);
    };
}

DemoTableDocument::~DemoTableDocument() = default;

QChar DemoTableDocument::separator() const
{
    return d->separator;
}

QAbstractItemModel* DemoTableDocument::cells() const
{
    return d->cells;
}

int DemoTableDocument::rowCount() const
{
    return d->cells->rowCount();
}

int DemoTableDocument::columnCount() const
{
    return d->cells->columnCount();
}

QString DemoTableDocument::cell(int row, int column) const
{
    return d->cells->cell(row, column);
}

bool DemoTableDocument::setCell(int row, int column, const QString& text)
{
    return d->cells->setCell(row, column, text);
}

bool DemoTableDocument::insertRow(int row)
{
    return d->cells->insertRow(row);
}

bool DemoTableDocument::insertColumn(int column)
{
    return d->cells->insertColumn(column);
}

bool DemoTableDocument::removeRows(int row, int count)
{
    return d->cells->removeRows(row, count);
}

bool DemoTableDocument::onNewModel()
{
    DemoCsvTable table;
    // Builds 8 rows of 4 empty strings.
    table.rows = QList<QStringList>(newTableRows, QStringList(newTableColumns, QString()));
    d->cells->reset(table);
    // The base class runs only after the cells hold the new table.
    return Gq_MvModel::onNewModel();
}

bool DemoTableDocument::onOpenModel(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        DemoFiles::warn(tr("'%1' could not be read:\n%2").arg(fileName, file.errorString()));
        return false;
    }
    // The size is checked before readAll, so a file that is too large is never loaded. The message
    // shows the limit in MiB.
    if (file.size() > maximumFileSize) {
        DemoFiles::warn(
            tr("'%1' is larger than %L2 MiB and was not opened.").arg(fileName).arg(maximumFileSize / (1024 * 1024)));
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        DemoFiles::warn(tr("'%1' could not be read:\n%2").arg(fileName, file.errorString()));
        return false;
    }
    // The file's extension takes priority over the document's separator. The choice is stored only
    // after a valid read, so a failed open leaves the document as it was.
    const QChar separator = separatorForFile(fileName, d->separator);
    DemoCsvReadResult result = DemoCsv::read(bytes, separator);
    if (!result.ok) {
        DemoFiles::warn(tr("'%1' was not opened, because it is not a valid table:\n%2")
                            .arg(fileName, DemoCsv::describeError(result)));
        return false;
    }
    d->separator = separator;
    d->cells->reset(std::move(result.table));
    return Gq_MvModel::onOpenModel(fileName);
}

bool DemoTableDocument::onSaveModel(const QString& fileName)
{
    const QChar separator = separatorForFile(fileName, d->separator);
    // On a failed write, the separator stays as it was and the base class is not called.
    if (!DemoFiles::saveAtomically(fileName, DemoCsv::write(d->cells->table, separator)))
        return false;
    d->separator = separator;
    return Gq_MvModel::onSaveModel(fileName);
}

void DemoTableDocument::deleteContents()
{
    // An empty table has 0 rows and 0 columns.
    d->cells->reset(DemoCsvTable());
    Gq_MvModel::deleteContents();
}

void DemoTableDocument::onTableInsertRowCmd()
{
    // Appends after the last row.
    insertRow(rowCount());
}

void DemoTableDocument::onTableInsertColumnCmd()
{
    insertColumn(columnCount());
}

void DemoTableDocument::defineCmdTargets()
{
    // The base targets are defined first; these two handlers are then added by command name.
    Gq_MvModel::defineCmdTargets();
    defineCmdHandler("table-insert-row", SLOT(onTableInsertRowCmd()), __FILE__);
    defineCmdHandler("table-insert-column", SLOT(onTableInsertColumnCmd()), __FILE__);
}
