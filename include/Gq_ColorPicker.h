// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QColor>
#include <QList>
#include <QPushButton>
#include <QString>

#include <memory>

class Gq_ColorPickerPrivate;

/**
 * @brief A push button that shows a colour and lets the user pick another from a palette.
 *
 * Clicking the button opens a grid of colour swatches: the standard palette (17, 40 or 70 colours, optionally
 * led by a "Default" entry that stands for no colour, the invalid QColor), then the custom colours, then
 * "More..." which opens the colour dialog; a colour chosen there joins the custom colours. Custom colours are
 * shared by all pickers of the process and kept across runs in the product's settings store
 * ("ColorPickerCustomColors-0", "-1", ...): loaded once per process by the first picker, saved when the user
 * adds or removes one (right-click a custom swatch to remove it) or when the program calls saveCustomColors().
 *
 * @code
 * auto* picker = new Gq_ColorPicker(Gq_ColorPicker::Colors17, page, "gridColor", true, true);
 * picker->setCurrentColor(settings.readEntry("GridColor"));
 * connect(picker, &Gq_ColorPicker::colorChanged, this, &Page::applyGridColor);
 * @endcode
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_ColorPicker : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_ColorPicker)

public:
    /** The standard palettes. */
    enum InitColors { Colors17 = 1, Colors40 = 2, Colors70 = 3 };

    /**
     * @brief A picker with the 40-colour palette.
     * @param parent the parent widget, or null
     * @param name the object name
     * @param colorDialog whether the palette offers "More..." to open the colour dialog
     * @param defaultColorVisible whether the palette begins with "Default" (the invalid colour)
     *
     * Every picker starts on the palette's first entry ("Default" when it is shown); the first picker of the
     * process reads the saved custom colours (loadCustomColors()).
     */
    explicit Gq_ColorPicker(QWidget* parent = nullptr, const char* name = nullptr, bool colorDialog = true,
                            bool defaultColorVisible = false);
    /**
     * @brief A picker with a standard palette.
     * @param colors the palette; an unknown value gives the 40 colours
     * @param parent, name, colorDialog, defaultColorVisible as for the first constructor
     */
    Gq_ColorPicker(InitColors colors, QWidget* parent = nullptr, const char* name = nullptr, bool colorDialog = true,
                   bool defaultColorVisible = false);
    /**
     * @brief A picker with a standard palette laid out in a set number of columns.
     * @param columns the swatches per row of the grid; 0 or less chooses from the palette's size
     * @param colors the palette; an unknown value gives the 40 colours
     * @param parent, name, colorDialog, defaultColorVisible as for the first constructor
     */
    Gq_ColorPicker(int columns, InitColors colors, QWidget* parent = nullptr, const char* name = nullptr,
                   bool colorDialog = true, bool defaultColorVisible = false);
    ~Gq_ColorPicker() override;

    /** @brief Replaces the palette with a standard one (an unknown value gives the 40 colours). */
    void setStandardColors(InitColors colors);
    void setStandardColors17(); ///< Replaces the palette with the 17 named toolkit colours ("black", "white", ...).
    void setStandardColors40(); ///< Replaces the palette with the 40 colours.
    void setStandardColors70(); ///< Replaces the palette with the 70 colours, light to dark.
    /** @brief Whether the standard palettes begin with "Default"; fixed at construction. */
    bool isDefaultColorVisible() const;

    /** @brief Appends a colour to the palette under a name (its "#rrggbb" name when empty). */
    void insertColor(const QColor& color, const QString& text = QString());
    /** @brief Removes every palette entry. */
    void clearColors();
    using QPushButton::text;
    /** @return The number of palette entries (custom colours not counted). */
    int count() const;
    /** @return The colour of palette entry i, invalid when out of range (and for "Default"). */
    QColor color(int index) const;
    /** @return The name of palette entry i, empty when out of range. */
    QString text(int index) const;

    /** @brief Sets the swatches per row, used from the next time the palette opens; 0 or less chooses by size. */
    void setColumns(int columns);
    /**
     * @return The swatches per row the grid uses: the number set, or when that is 0 or less, enough for a grid
     * about as wide as high (at least 1).
     */
    int getColumns() const;
    /** @brief Whether the palette offers "More..." to open the colour dialog; fixed at construction. */
    bool isColorDialogEnabled() const;

    /** @return The colour shown; invalid for "Default". */
    QColor currentColor() const;
    /** @brief Shows the colour; emits colorChanged() when it differs. */
    void setCurrentColor(const QColor& color);

    /** @return The custom colours of the process. */
    static QList<QColor> getCustomColors();
    /** @brief Replaces the custom colours of the process (invalid colours are dropped); saves nothing. */
    static void setCustomColors(const QList<QColor>& colors);

    /**
     * @brief Reads the custom colours kept by earlier runs, the first time only in each process.
     *
     * Entries are read in order while one exists and names a valid colour; what follows a bad entry is not read.
     */
    static void loadCustomColors();
    /**
     * @brief Keeps the custom colours for later runs, unless they equal what was last saved.
     * @return false when the settings could not be written.
     */
    static bool saveCustomColors();

    /** This object as a QObject. */
    QObject* qObject();

Q_SIGNALS:
    /** The colour shown changed, by the user or by setCurrentColor(). */
    void colorChanged(const QColor& color);

private:
    void showPopup();

    std::unique_ptr<Gq_ColorPickerPrivate> const d;
};
