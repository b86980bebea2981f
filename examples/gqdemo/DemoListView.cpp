// SPDX-License-Identifier: BSD-3-Clause
#include "DemoListView.h"

#include <Gq_CmdManager.h>
#include <Gq_IAbstractTreeModel.h>
#include <Gq_ListView.h>
#include <Gq_ListViewItem.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>
#include <vector>

// The command name that defineCmds() registers and the caller matches to open this window.
const char* const DemoListView::listViewCmd = "demo-list-view";

namespace {

constexpr int folderCount = 2000;
constexpr int filesPerFolder = 100;
// The folder's own row plus its files: 2000 × 101 = 202,000 rows, the count the command text
// gives.
constexpr int rowsPerFolder = filesPerFolder + 1;

// Folders and files are numbered; the texts are made from the numbers when asked, and only renamed entries
// store a text. Rows follow the current order (a permutation of the folders, and one of the files in each
// folder); internal pointers carry the entry number, so the view's state follows entries through a sort.
class FolderTreeModel : public Gq_IAbstractTreeModel
{
public:
    // One order entry per folder and per file (200,000 bytes), each starting as the identity
    // order.
    FolderTreeModel()
        : m_folderOrder(folderCount)
        , m_fileOrder(size_t(folderCount) * filesPerFolder)
    {
        std::iota(m_folderOrder.begin(), m_folderOrder.end(), 0);
        for (size_t folder = 0; folder < size_t(folderCount); ++folder) {
            auto first = m_fileOrder.begin() + std::ptrdiff_t(folder * filesPerFolder);
            // Each folder gets the file numbers 0–99 in its own 100-entry slice; quint8 holds them
            // since there are at most 256.
            std::iota(first, first + filesPerFolder, 0);
        }
    }

    QModelIndex index(int row, int column, const QModelIndex&) const override
    {
        // Rows are numbered flat over the whole tree, so the parent argument plays no part.
        if (row < 0 || row >= folderCount * rowsPerFolder || column < 0 || column >= 3)
            return QModelIndex();
        // One is added so that entry 0, the first folder, does not give a null internal pointer.
        return createIndex(row, column, reinterpret_cast<void*>(quintptr(entryOfRow(row)) + 1));
    }
    QModelIndex parentIndex(const QModelIndex& index) const override
    {
        // A folder row has no parent; a file's parent is its row rounded down to the folder row,
        // e.g. row 205 (205 % 101 = 3) gives row 202.
        if (!index.isValid() || index.row() % rowsPerFolder == 0)
            return QModelIndex();
        return this->index(index.row() - index.row() % rowsPerFolder, 0, QModelIndex());
    }
    QModelIndex nextSiblingIndex(int row, int column, const QModelIndex&) const override
    {
        const int position = row % rowsPerFolder;
        // Folders step 101 rows to the next folder; files step one row until position 100, the
        // last file, which has none.
        if (position == 0)
            return row + rowsPerFolder < folderCount * rowsPerFolder ? index(row + rowsPerFolder, column, {})
                                                                     : QModelIndex();
        return position < filesPerFolder ? index(row + 1, column, {}) : QModelIndex();
    }
    int rowCount(const QModelIndex& parent) const override
    {
        // The root holds every row; each folder has 100 children, and a file has none.
        if (!parent.isValid())
            return folderCount * rowsPerFolder;
        return parent.row() % rowsPerFolder == 0 ? filesPerFolder : 0;
    }
    int columnCount(const QModelIndex&) const override { return 3; }
    bool hasChildren(const QModelIndex& index) const override
    {
        return index.isValid() && index.row() % rowsPerFolder == 0;
    }
    QVariant headerData(int section, Qt::Orientation, int) const override
    {
        static const char* const titles[] = {QT_TRANSLATE_NOOP("DemoListView", "Name"),
                                             QT_TRANSLATE_NOOP("DemoListView", "Size"),
                                             QT_TRANSLATE_NOOP("DemoListView", "Kind")};
        return section >= 0 && section < 3 ? QCoreApplication::translate("DemoListView", titles[section]) : QVariant();
    }
    bool setHeaderData(int, Qt::Orientation, int, const QVariant&) override { return false; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only the display (0) and edit (2) roles give text.
        if (!index.isValid() || (role != 0 && role != 2))
            return QVariant();
        return textOf(entryOfRow(index.row()), index.column());
    }
    bool setData(const QModelIndex& index, int role, const QVariant& value) override
    {
        // Only names can be edited, and not to an empty text; the name is kept by entry number, so
        // it follows the entry through any sort.
        if (!index.isValid() || role != 2 || index.column() != 0 || value.toString().isEmpty())
            return false;
        m_names.insert(entryOfRow(index.row()), value.toString());
        return true;
    }
    void sortRows(int column, const QModelIndex&, int order) override
    {
        const auto before = [this, column, order](int a, int b) {
            const int c = compareEntries(a, b, column);
            // Order 0 sorts ascending, any other value descending.
            return order == 0 ? c < 0 : c > 0;
        };
        // Stable sorts keep the previous order among equal keys. Folders move only among folders
        // and files only within their folder, since each folder's slice is sorted on its own.
        std::stable_sort(m_folderOrder.begin(), m_folderOrder.end(),
                         [&](int a, int b) { return before(folderEntry(a), folderEntry(b)); });
        for (int folder = 0; folder < folderCount; ++folder) {
            auto first = m_fileOrder.begin() + std::ptrdiff_t(folder) * filesPerFolder;
            std::stable_sort(first, first + filesPerFolder,
                             [&](int a, int b) { return before(fileEntry(folder, a), fileEntry(folder, b)); });
        }
    }
    bool isEqual(const QModelIndex& a, const QModelIndex& b) const override
    {
        return compareEntries(entryOfRow(a.row()), entryOfRow(b.row()), a.column()) == 0;
    }
    bool lessThan(const QModelIndex& a, const QModelIndex& b) const override
    {
        return compareEntries(entryOfRow(a.row()), entryOfRow(b.row()), a.column()) < 0;
    }

private:
    // Entry numbers: folder f is f * rowsPerFolder, its file k is f * rowsPerFolder + 1 + k.
    static int folderEntry(int folder) { return folder * rowsPerFolder; }
    // Example: file 5 of folder 3 is 3 × 101 + 1 + 5 = 309.
    static int fileEntry(int folder, int file) { return folder * rowsPerFolder + 1 + file; }
    static bool isFolder(int entry) { return entry % rowsPerFolder == 0; }
    // A size that looks random but is the same on every run.
    static qint64 sizeOf(int entry) { return isFolder(entry) ? 0 : (quint32(entry) * 2654435761u) % 9999991; }

    int entryOfRow(int row) const
    {
        // The row's folder slot is looked up in the folder order, then its position in that
        // folder's file order. Example: unsorted, row 309 gives folder 3 and m_fileOrder[305] = 5,
        // so entry 309.
        const int folder = m_folderOrder[size_t(row / rowsPerFolder)];
        const int position = row % rowsPerFolder;
        if (position == 0)
            return folderEntry(folder);
        return fileEntry(folder, m_fileOrder[size_t(folder) * filesPerFolder + size_t(position - 1)]);
    }

    QString nameOf(int entry) const
    {
        const auto renamed = m_names.constFind(entry);
        if (renamed != m_names.cend())
            return *renamed;
        if (isFolder(entry))
            return QStringLiteral("Folder %1").arg(entry / rowsPerFolder, 4, 10, QLatin1Char('0'));
        static const char* const extensions[] = {"txt", "png", "pdf", "cpp", "ods"};
        // Entry 309 gives number 309 % 101 = 6 and extension index 309 % 5 = 4: "file 006.ods".
        return QStringLiteral("file %1.%2")
            .arg(entry % rowsPerFolder, 3, 10, QLatin1Char('0'))
            .arg(QLatin1String(extensions[entry % 5]));
    }

    QString textOf(int entry, int column) const
    {
        switch (column) {
        case 0:
            return nameOf(entry);
        case 1:
            // %L1 groups the digits by the locale.
            return isFolder(entry) ? QString() : QStringLiteral("%L1 bytes").arg(sizeOf(entry));
        default:
            // The kind is the upper-cased text after the last dot, so renaming a file to another
            // suffix changes its kind.
            return isFolder(entry) ? QCoreApplication::translate("DemoListView", "Folder")
                                   : nameOf(entry).section(QLatin1Char('.'), -1).toUpper();
        }
    }

    int compareEntries(int a, int b, int column) const
    {
        // Sizes compare as numbers, so folders (size 0) sort before all files when ascending.
        if (column == 1)
            return sizeOf(a) < sizeOf(b) ? -1 : (sizeOf(a) > sizeOf(b) ? 1 : 0);
        // Names are zero-padded, so their text order matches number order, e.g. "Folder 0009"
        // before "Folder 0010".
        return textOf(a, column).compare(textOf(b, column), Qt::CaseInsensitive);
    }

    std::vector<int> m_folderOrder;
    std::vector<quint8> m_fileOrder; // per folder, the files in their current order
    QHash<int, QString> m_names;
};

// Turns null once the window closes and deletes itself, so the next showWindow() builds a new one.
QPointer<QWidget> window;

} // namespace

void DemoListView::defineCmds()
{
    Gq_CmdManager::getInstance()->defineCmd(listViewCmd,
                                            QCoreApplication::translate("DemoListView", "&List view of a big tree"),
                                            QCoreApplication::translate("DemoListView",
                                                                        "Opens a list view of 202,000 folders "
                                                                        "and files"),
                                            QCoreApplication::translate("DemoListView", "Big tree"));
}

QWidget* DemoListView::showWindow(QWidget* parent)
{
    // Built only on the first call, or after the window was closed; otherwise the existing window
    // is just raised.
    if (!window) {
        QElapsedTimer timer;
        timer.start();
        window = new QWidget(parent, Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setObjectName(QStringLiteral("demo list view"));
        window->setWindowTitle(QCoreApplication::translate("DemoListView", "Big tree"));
        auto* model = new FolderTreeModel;
        auto* layout = new QVBoxLayout(window);
        auto* view = new Gq_ListView(window, "demo big tree");
        // The model outlives the view: it goes when the view has finished with it.
        QObject::connect(view, &QObject::destroyed, [model] { delete model; });
        auto* status = new QLabel(window);
        layout->addWidget(view);
        layout->addWidget(status);
        view->setModel(model);
        view->setSelectionMode(Gq_ListView::Extended);
        view->setShowSortIndicator(true);
        view->setSorting(0, true);
        view->setAllColumnsShowFocus(true);
        view->setResizeMode(Gq_ListView::LastColumn);
        view->setColumnWidth(0, 260);
        view->setColumnWidth(1, 140);
        view->setDefaultRenameAction(Gq_ListView::Accept);
        // Handles are made on demand, so each becomes renameable when it becomes current.
        QObject::connect(view, &Gq_ListView::currentChanged, view, [](Gq_ListViewItem* item) {
            if (item)
                item->setRenameEnabled(0, true);
        });
        // qOverload picks the three-argument itemRenamed signal.
        QObject::connect(view, qOverload<Gq_ListViewItem*, int, const QString&>(&Gq_ListView::itemRenamed), status,
                         [status](Gq_ListViewItem*, int, const QString& text) {
                             status->setText(
                                 QCoreApplication::translate("DemoListView", "Renamed to \"%1\".").arg(text));
                         });
        QObject::connect(view, &Gq_ListView::expanded, status, [status](Gq_ListViewItem* item) {
            status->setText(QCoreApplication::translate("DemoListView", "Opened %1.").arg(item->text(0)));
        });
        // Plain text, so a renamed entry's text shows as typed.
        status->setTextFormat(Qt::PlainText);
        status->setText(QCoreApplication::translate("DemoListView",
                                                    "%L1 rows ready in %2 ms. Click a header to sort (again to "
                                                    "reverse); F2 or a click on the selected entry renames; type "
                                                    "to jump.")
                            .arg(model->rowCount(Gq::QModelIndex()))
                            .arg(timer.elapsed()));
        window->resize(720, 560);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
