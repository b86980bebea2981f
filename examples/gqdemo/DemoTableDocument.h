// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <Gq_MvModel.h>
#include <Gq_MvModelChange.h>

#include <QChar>
#include <memory>

class QAbstractItemModel;
class DemoTableDocumentPrivate;

// What changed in a table document, as its views are told: one cell, or (row and column -1) the table's shape.
class DemoTableCellChange : public Gq_MvModelChange
{
public:
    DemoTableCellChange(int row, int column)
        : row(row)
        , column(column)
    {
    }

    int row;
    int column;
};

// A comma- or tab-separated table file as a document. Rows keep the length they have in the file until the
// user changes the table's shape, so that an opened file is saved back as it was, apart from the edits. A file
// that breaks the quoting rules is not opened (the message names the line); saving writes the whole file
// atomically and says why when it cannot.
//
// Views show the cells through cells(), one item model shared by all views of the document; every change is also
// broadcast as a DemoTableCellChange. GUI thread only.
class DemoTableDocument : public Gq_MvModel
{
    Q_OBJECT

public:
    // The model types of the table family; the type gives a new document its separator.
    enum ModelType { CsvTable = 1, TsvTable = 2 };

    // Files above this size are refused rather than read into memory whole.
    static constexpr qint64 maximumFileSize = 64 * 1024 * 1024;

    DemoTableDocument(Gq_MvFactory* factory, int modelType);
    ~DemoTableDocument() override;

    // The separator the document is written with: a tab for ".tsv" files and tab-separated documents, else a comma.
    QChar separator() const;
    // The cells as an item model for views: display and edit roles, edits go through setCell().
    QAbstractItemModel* cells() const;

    int rowCount() const;
    int columnCount() const;
    // The cell's text; empty outside the table and past the end of a short row.
    QString cell(int row, int column) const;
    // The user's edit of one cell inside the table; the document becomes modified when the text changes.
    // @return false for a cell outside the table
    bool setCell(int row, int column, const QString& text);
    // Inserts an empty row before @p row (rowCount() appends). @return false for a position outside the table
    bool insertRow(int row);
    // Inserts an empty column before @p column (columnCount() appends); every row gets the full width.
    bool insertColumn(int column);
    // Removes @p count rows from @p row on. @return false when the range is not inside the table
    bool removeRows(int row, int count);

    bool onNewModel() override;
    bool onOpenModel(const QString& fileName) override;
    bool onSaveModel(const QString& fileName) override;
    void deleteContents() override;

public Q_SLOTS:
    // "table-insert-row" and "table-insert-column" without a view to say where: at the end.
    void onTableInsertRowCmd();
    void onTableInsertColumnCmd();

protected:
    void defineCmdTargets() override;

private:
    std::unique_ptr<DemoTableDocumentPrivate> const d;
};
