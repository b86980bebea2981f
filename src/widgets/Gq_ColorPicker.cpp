// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_ColorPicker.h"

#include "Gq_Settings.h"
#include "Gq_WidgetsLog_p.h"

#include <QColorDialog>
#include <QFrame>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Name pattern of a settings entry, where %1 becomes the zero-based index of a custom colour; the
// entries form a numbered run that loading reads until the first gap.
const char* const customColorKey = "ColorPickerCustomColors-%1";

// An RGB triple with each part in 0..255, turned into a QColor when a palette is installed.
struct PaletteColor
{
    int red;
    int green;
    int blue;
};

// Installed for Colors40 and for any InitColors value the switch does not name; the row order here
// is the order in the popup grid, which is filled row by row.
const PaletteColor palette40[] = {
    {0, 0, 0},       {128, 64, 0},    {64, 64, 0},     {0, 64, 0},      {0, 64, 128},    {0, 0, 128},
    {64, 64, 128},   {64, 64, 64},    {128, 0, 0},     {255, 128, 0},   {128, 128, 0},   {0, 128, 0},
    {0, 128, 128},   {0, 0, 255},     {128, 128, 192}, {128, 128, 128}, {255, 0, 0},     {255, 160, 64},
    {128, 192, 0},   {0, 128, 64},    {0, 255, 192},   {0, 128, 255},   {128, 0, 128},   {160, 160, 160},
    {255, 0, 255},   {255, 192, 192}, {255, 255, 0},   {0, 255, 0},     {0, 255, 255},   {0, 192, 255},
    {192, 0, 128},   {192, 192, 192}, {255, 128, 192}, {255, 192, 128}, {255, 255, 192}, {192, 255, 192},
    {192, 255, 255}, {128, 192, 255}, {255, 192, 255}, {255, 255, 255},
};

// With no fixed column count, this palette gets ceil(sqrt(70)) = 9 columns, and still 9 with a
// Default entry added (sqrt(71) is about 8.43).
const PaletteColor palette70[] = {
    {255, 255, 255}, {255, 192, 192}, {255, 224, 192}, {255, 255, 192}, {192, 255, 192}, {192, 255, 236},
    {192, 236, 255}, {192, 192, 255}, {236, 192, 255}, {255, 192, 236}, {212, 212, 212}, {255, 128, 128},
    {255, 192, 128}, {255, 255, 128}, {128, 255, 128}, {128, 255, 216}, {128, 216, 255}, {128, 128, 255},
    {216, 128, 255}, {255, 128, 216}, {170, 170, 170}, {255, 64, 64},   {255, 160, 64},  {255, 255, 64},
    {64, 255, 64},   {64, 255, 196},  {64, 196, 255},  {64, 64, 255},   {196, 64, 255},  {255, 64, 196},
    {128, 128, 128}, {255, 0, 0},     {255, 128, 0},   {255, 255, 0},   {0, 255, 0},     {0, 255, 176},
    {0, 176, 255},   {0, 0, 255},     {176, 0, 255},   {255, 0, 176},   {84, 84, 84},    {192, 0, 0},
    {192, 96, 0},    {192, 192, 0},   {0, 192, 0},     {0, 192, 133},   {0, 133, 192},   {0, 0, 192},
    {133, 0, 192},   {192, 0, 133},   {42, 42, 42},    {128, 0, 0},     {128, 64, 0},    {128, 128, 0},
    {0, 128, 0},     {0, 128, 88},    {0, 88, 128},    {0, 0, 128},     {88, 0, 128},    {128, 0, 88},
    {0, 0, 0},       {64, 0, 0},      {64, 32, 0},     {64, 64, 0},     {0, 64, 0},      {0, 64, 44},
    {0, 44, 64},     {0, 0, 64},      {44, 0, 64},     {64, 0, 44},
};
// Adding or dropping a row breaks the build, so each table keeps the size its enum name promises.
static_assert(sizeof(palette40) / sizeof(palette40[0]) == 40, "the 40-colour palette");
static_assert(sizeof(palette70) / sizeof(palette70[0]) == 70, "the 70-colour palette");

// Named like the toolkit's colours, in this order.
const struct
{
    // The name becomes the entry's label and tooltip, so Colors17 entries show these names instead
    // of hex codes.
    Qt::GlobalColor color;
    const char* name;
} palette17[] = {
    {Qt::black, "black"},       {Qt::white, "white"},           {Qt::red, "red"},
    {Qt::darkRed, "darkRed"},   {Qt::green, "green"},           {Qt::darkGreen, "darkGreen"},
    {Qt::blue, "blue"},         {Qt::darkBlue, "darkBlue"},     {Qt::cyan, "cyan"},
    {Qt::darkCyan, "darkCyan"}, {Qt::magenta, "magenta"},       {Qt::darkMagenta, "darkMagenta"},
    {Qt::yellow, "yellow"},     {Qt::darkYellow, "darkYellow"}, {Qt::gray, "gray"},
    {Qt::darkGray, "darkGray"}, {Qt::lightGray, "lightGray"},
};

// The custom colours of the process, and what was last read from or written to the settings.
struct CustomColors
{
    // Holds only valid colours, because setCustomColors filters them, in the order of the popup's
    // second grid.
    QList<QColor> colors;
    // A copy of what the store last held; saveCustomColors compares against it to skip writing
    // when nothing changed.
    QList<QColor> lastStored;
    // Set by the first loadCustomColors call, so later pickers reuse the list in memory instead of
    // rereading the store.
    bool loaded = false;
    // True once lastStored mirrors the store; until then saveCustomColors always writes.
    bool stored = false;
};

// A function-local static: one list for the whole process, shared by every picker and built on the
// first call.
CustomColors& customColors()
{
    static CustomColors state;
    return state;
}

// The store of the custom colours: the product's, shared by its applications, per version.
Gq_Settings customColorStore()
{
    // A new store object is opened for each load or save, so nothing keeps it open between calls.
    return Gq_Settings(Gq_Settings::InstalledProduct, nullptr, true, false, true);
}

QString customColorEntry(int index)
{
    // Index 3 gives "ColorPickerCustomColors-3".
    return QString::fromLatin1(customColorKey).arg(index);
}

// A swatch: the colour in a frame, or a crossed box for "Default".
QIcon swatchIcon(const QColor& color, int size)
{
    // The side is the caller's size, the font height everywhere in this file, so swatches scale
    // with the font.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    // An invalid QColor stands for the Default entry, which has no colour.
    if (color.isValid()) {
        painter.setBrush(color);
        // Spanning size - 1 puts the outline's right and bottom edges on the last pixel column and
        // row; with size 16 the box runs from 0 to 15.
        painter.drawRect(0, 0, size - 1, size - 1);
    } else {
        painter.setBrush(Qt::white);
        painter.drawRect(0, 0, size - 1, size - 1);
        // The diagonal runs from bottom-left to top-right across the white box.
        painter.drawLine(0, size - 1, size - 1, 0);
    }
    return QIcon(pixmap);
}

} // namespace

// State behind d: the standard entries, the layout and dialog options, and the chosen colour.
class Gq_ColorPickerPrivate
{
public:
    // One standard entry; an invalid color is the Default entry, and text serves as tooltip and
    // button label.
    struct Entry
    {
        QColor color;
        QString text;
    };

    QList<Entry> entries;
    // Zero or less lets gridColumns choose the count.
    int columns = 0;
    bool colorDialog = true;
    bool defaultColorVisible = false;
    // Invalid while Default is chosen.
    QColor current;

    // Enough columns for a grid about as wide as high, unless the program chose.
    int gridColumns() const
    {
        // A positive count set by the program wins.
        if (columns > 0)
            return columns;
        // Otherwise the ceiling of the square root of the entry count: 40 entries give ceil(6.32)
        // = 7, 17 give 5, and an empty list counts as 1 and gives 1.
        return qMax(1, int(std::ceil(std::sqrt(double(qMax<qsizetype>(1, entries.size()))))));
    }
};

// Column count -1 means automatic, and the forty-colour palette is used.
Gq_ColorPicker::Gq_ColorPicker(QWidget* parent, const char* name, bool colorDialog, bool defaultColorVisible)
    : Gq_ColorPicker(-1, Colors40, parent, name, colorDialog, defaultColorVisible)
{
}

Gq_ColorPicker::Gq_ColorPicker(InitColors colors, QWidget* parent, const char* name, bool colorDialog,
                               bool defaultColorVisible)
    : Gq_ColorPicker(-1, colors, parent, name, colorDialog, defaultColorVisible)
{
}

// The options are stored before setStandardColors reads defaultColorVisible; the first entry,
// which is Default when it is visible, becomes the current colour.
Gq_ColorPicker::Gq_ColorPicker(int columns, InitColors colors, QWidget* parent, const char* name, bool colorDialog,
                               bool defaultColorVisible)
    : QPushButton(parent)
    , d(new Gq_ColorPickerPrivate)
{
    setObjectName(QLatin1String(name));
    d->columns = columns;
    d->colorDialog = colorDialog;
    d->defaultColorVisible = defaultColorVisible;
    loadCustomColors();
    setStandardColors(colors);
    // An empty list leaves the current colour invalid, shown as Default.
    setCurrentColor(d->entries.isEmpty() ? QColor() : d->entries.first().color);
    // Each click builds and opens a new popup.
    connect(this, &QPushButton::clicked, this, &Gq_ColorPicker::showPopup);
}

Gq_ColorPicker::~Gq_ColorPicker() = default;

void Gq_ColorPicker::setStandardColors(InitColors colors)
{
    // Replaces every entry, including any added earlier with insertColor.
    clearColors();
    // Default goes first, so it heads the grid and becomes the constructor's initial colour.
    if (d->defaultColorVisible)
        insertColor(QColor(), tr("Default"));
    switch (colors) {
    case Colors17:
        for (const auto& entry : palette17)
            insertColor(QColor(entry.color), QLatin1String(entry.name));
        break;
    case Colors70:
        for (const PaletteColor& entry : palette70)
            insertColor(QColor(entry.red, entry.green, entry.blue));
        break;
    case Colors40:
    default:
        for (const PaletteColor& entry : palette40)
            insertColor(QColor(entry.red, entry.green, entry.blue));
        break;
    }
}

void Gq_ColorPicker::setStandardColors17()
{
    setStandardColors(Colors17);
}

void Gq_ColorPicker::setStandardColors40()
{
    setStandardColors(Colors40);
}

void Gq_ColorPicker::setStandardColors70()
{
    setStandardColors(Colors70);
}

bool Gq_ColorPicker::isDefaultColorVisible() const
{
    return d->defaultColorVisible;
}

void Gq_ColorPicker::insertColor(const QColor& color, const QString& text)
{
    // A real colour with an empty label is labelled with its hex name, such as "#ff8000"; the
    // Default entry keeps the text it was given.
    d->entries.append({color, text.isEmpty() && color.isValid() ? color.name() : text});
}

void Gq_ColorPicker::clearColors()
{
    d->entries.clear();
}

int Gq_ColorPicker::count() const
{
    return int(d->entries.size());
}

QColor Gq_ColorPicker::color(int index) const
{
    // An out-of-range index returns an invalid colour, the same value as Default.
    return index >= 0 && index < d->entries.size() ? d->entries.at(index).color : QColor();
}

QString Gq_ColorPicker::text(int index) const
{
    return index >= 0 && index < d->entries.size() ? d->entries.at(index).text : QString();
}

void Gq_ColorPicker::setColumns(int columns)
{
    // Takes effect on the next popup; zero or less restores the automatic count.
    d->columns = columns;
}

int Gq_ColorPicker::getColumns() const
{
    // Reports the effective count, not the raw setting: after setColumns(0) with 40 entries it
    // returns 7.
    return d->gridColumns();
}

bool Gq_ColorPicker::isColorDialogEnabled() const
{
    return d->colorDialog;
}

QColor Gq_ColorPicker::currentColor() const
{
    return d->current;
}

void Gq_ColorPicker::setCurrentColor(const QColor& color)
{
    // Compared before assigning, so the signal fires only on a real change while the icon and
    // label are refreshed on every call.
    const bool changed = color != d->current;
    d->current = color;
    setIcon(swatchIcon(color, fontMetrics().height()));
    QString name = color.isValid() ? color.name() : tr("Default");
    // The first entry with an equal colour and a non-empty label gives the text; otherwise the hex
    // name, or "Default" for an invalid colour, stays. Custom colours are not entries, so they
    // show their hex name.
    for (const auto& entry : std::as_const(d->entries)) {
        if (entry.color == color && !entry.text.isEmpty()) {
            name = entry.text;
            break;
        }
    }
    setText(name);
    if (changed)
        Q_EMIT colorChanged(color);
}

QList<QColor> Gq_ColorPicker::getCustomColors()
{
    // Returns the shared list by value.
    return customColors().colors;
}

void Gq_ColorPicker::setCustomColors(const QList<QColor>& colors)
{
    // Replaces the list every picker shares and drops invalid colours; nothing is written to the
    // store here, so callers follow with saveCustomColors.
    QList<QColor>& custom = customColors().colors;
    custom.clear();
    for (const QColor& color : colors) {
        if (color.isValid())
            custom.append(color);
    }
    // The standard dialog offers them too, as far as it has room.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, i < custom.size() ? custom.at(i) : QColor(Qt::white));
}

void Gq_ColorPicker::loadCustomColors()
{
    CustomColors& state = customColors();
    // Only the first call in the process reads the store; later pickers see the list in memory,
    // including edits not yet saved.
    if (state.loaded)
        return;
    // Set before reading, so a read that fails part way is not retried.
    state.loaded = true;
    const Gq_Settings store = customColorStore();
    QList<QColor> colors;
    // Reads entries 0, 1, 2 and so on, stopping at the first missing, unreadable or invalid name;
    // if entry 2 is bad, entries 3 and later are ignored even when present.
    for (int index = 0;; ++index) {
        bool ok = false;
        const QString name = store.readEntry(customColorEntry(index), QString(), &ok);
        if (!ok || name.isNull() || !QColor::isValidColorName(name))
            break;
        colors.append(QColor::fromString(name));
    }
    setCustomColors(colors);
    // Marks what was read as already stored, so a later save with no change leaves the store
    // alone.
    state.lastStored = state.colors;
    state.stored = true;
}

bool Gq_ColorPicker::saveCustomColors()
{
    CustomColors& state = customColors();
    // Nothing is written when the list equals the one last read or written.
    if (state.stored && state.colors == state.lastStored)
        return true;
    Gq_Settings store = customColorStore();
    bool written = true;
    // The write comes before && so every entry is still written after a failure, while written
    // keeps any failure.
    for (int index = 0; index < state.colors.size(); ++index)
        written = store.writeEntry(customColorEntry(index), state.colors.at(index).name()) && written;
    // Entries beyond the list were left by a longer one; they would come back on the next run.
    for (int index = int(state.colors.size());; ++index) {
        // With a list shrunk from 5 colours to 3, entries 3 and 4 are removed and the loop stops
        // at the missing entry 5.
        bool exists = false;
        store.readEntry(customColorEntry(index), QString(), &exists);
        if (!exists)
            break;
        // A failed removal stops the loop and makes the save report failure.
        if (!store.removeEntry(customColorEntry(index))) {
            written = false;
            break;
        }
    }
    // lastStored is left unchanged, so the next save tries again.
    if (!written) {
        qCWarning(gqWidgetsLog, "The custom colours could not be saved in %s", qUtf8Printable(store.getStorePath()));
        return false;
    }
    state.lastStored = state.colors;
    state.stored = true;
    return true;
}

// Gives the object as a plain QObject.
QObject* Gq_ColorPicker::qObject()
{
    return this;
}

void Gq_ColorPicker::showPopup()
{
    // A child frame with the Popup flag closes when the user clicks outside it, and
    // WA_DeleteOnClose then deletes it, so no popup outlives its use.
    auto* popup = new QFrame(this, Qt::Popup);
    popup->setObjectName(QStringLiteral("Gq_ColorPickerPopup"));
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    // Popup swatches have the same side as the button's icon.
    const int swatch = fontMetrics().height();

    // Builds one grid and adds it below the earlier ones; removable marks the custom colours,
    // whose buttons get a context menu.
    const auto addGrid = [&](const QList<Gq_ColorPickerPrivate::Entry>& entries, bool removable) {
        auto* grid = new QGridLayout;
        grid->setSpacing(2);
        // Both grids use the standard entries' column count, so custom colours wrap at the same
        // width.
        const int columns = d->gridColumns();
        for (int index = 0; index < entries.size(); ++index) {
            const Gq_ColorPickerPrivate::Entry entry = entries.at(index);
            auto* button = new QToolButton(popup);
            button->setAutoRaise(true);
            button->setIcon(swatchIcon(entry.color, swatch));
            button->setToolTip(entry.text);
            button->setCheckable(true);
            // Checked marks a swatch whose colour equals the current one.
            button->setChecked(entry.color == d->current);
            // The colour is captured by value, so a button keeps its colour even if the lists
            // change before it is clicked.
            connect(button, &QToolButton::clicked, this, [this, popup, color = entry.color] {
                popup->close();
                setCurrentColor(color);
            });
            if (removable) {
                button->setContextMenuPolicy(Qt::CustomContextMenu);
                // Removes every copy of this colour from the shared list and saves at once.
                connect(button, &QWidget::customContextMenuRequested, this, [popup, color = entry.color] {
                    QMenu menu(popup);
                    const QAction* remove = menu.addAction(tr("Remove Custom Colour"));
                    // Any other choice, or dismissing the menu, leaves the list unchanged.
                    if (menu.exec(QCursor::pos()) != remove)
                        return;
                    popup->close();
                    QList<QColor> colors = getCustomColors();
                    colors.removeAll(color);
                    setCustomColors(colors);
                    saveCustomColors();
                });
            }
            // Placement is row-major: with 7 columns, index 9 goes to row 1, column 2.
            grid->addWidget(button, index / columns, index % columns);
        }
        layout->addLayout(grid);
    };

    addGrid(d->entries, false);
    QList<Gq_ColorPickerPrivate::Entry> custom;
    // Custom colours are labelled with their hex names, which become their tooltips.
    for (const QColor& color : getCustomColors())
        custom.append({color, color.name()});
    // The second grid appears only when custom colours exist.
    if (!custom.isEmpty())
        addGrid(custom, true);
    if (d->colorDialog) {
        auto* more = new QToolButton(popup);
        more->setObjectName(QStringLiteral("Gq_ColorPickerMore"));
        more->setText(tr("More..."));
        more->setToolButtonStyle(Qt::ToolButtonTextOnly);
        more->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(more, &QToolButton::clicked, this, [this, popup] {
            popup->close();
            // The dialog starts from the current colour, or white while Default is chosen;
            // cancelling returns an invalid colour and changes nothing.
            const QColor chosen = QColorDialog::getColor(d->current.isValid() ? d->current : QColor(Qt::white), this);
            if (!chosen.isValid())
                return;
            QList<QColor> colors = getCustomColors();
            // A new colour is appended and saved; a colour already in the list is only selected,
            // so this path adds no duplicates.
            if (!colors.contains(chosen)) {
                colors.append(chosen);
                setCustomColors(colors);
                saveCustomColors();
            }
            setCurrentColor(chosen);
        });
        layout->addWidget(more);
    }
    popup->adjustSize();
    // The popup's top-left corner is placed at the button's bottom-left corner, so it opens just
    // below the button.
    popup->move(mapToGlobal(rect().bottomLeft()));
    popup->show();
}
