#pragma once

#include "Gq_Export.h"
#include "Gq_Initializable.h"
#include "Gq_WidgetState.h"

#include <QMainWindow>
#include <QString>

#include <memory>

class Gq_MainFramePrivate;
class Gq_Settings;

// The top-level window of a program. On its first show it runs the deferred initialization of the application
// and of itself, restores its tool-bar layout and then its placement from the application's settings, and tells
// the application (aboutToShowFirstTime, then justShownFirstTime from the event loop); every close attempt saves
// layout and placement again. It switches its tool bars between small (16) and large (24 pixel) icons, kept
// under "Settings/LargeToolBarIcon", and gives F1 context help.
//
// The window layout text is "Gq1:" followed by the window's saved state in base64 and one record
// "[name,visible]" per tool bar and dock window (names percent-encoded). Tool bars and dock windows need unique
// object names for their layout to be kept; a text that does not fit the window's bars is ignored whole.
class GQ_EXPORT Gq_MainFrame : public QMainWindow, public Gq_WidgetState, public Gq_Initializable
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Gq_MainFrame)
    Q_PROPERTY(bool usesBigPixmaps READ usesBigPixmaps WRITE setUsesBigPixmaps NOTIFY pixmapSizeChanged)
    Q_PROPERTY(bool usesTextLabel READ usesTextLabel WRITE setUsesTextLabel NOTIFY usesTextLabelChanged)

public:
    // A null name gives "Gq_MainFrame".
    explicit Gq_MainFrame(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = Qt::Window);
    ~Gq_MainFrame() override;

    // The first frame constructed, while it exists.
    static Gq_MainFrame* getInstance();

    // The application's settings store; null without an application object.
    virtual Gq_Settings* getSettings() const;
    virtual QString getDefaultWindowLayout() const;
    virtual QString getCurrentWindowLayout() const;
    virtual QString getSavedWindowLayout() const;
    virtual bool getToolBarLargeIconsSetting() const;

    bool usesBigPixmaps() const;
    bool usesTextLabel() const;

    QObject* qObject();

public Q_SLOTS:
    void enableF1Help();
    void disableF1Help();
    // Help for the tool button under the mouse, else for the focus widget, else the application's help file.
    virtual void onF1Help();
    virtual void restoreDefaultLayout();
    virtual void setCurrentLayoutAsDefault();
    // Applies a layout text; an empty text, or one that does not fit, changes nothing. A text whose saved state is
    // damaged (counts beyond the window's bars, unknown sections, truncated records) brings back the default
    // layout instead, when one was set.
    virtual void setWindowLayout(const QString& layout);
    // Stores the current layout with every bar recorded as visible; the argument is not used.
    virtual void saveWindowLayout(QString layout);
    // Stores the choice under "Settings/LargeToolBarIcon" and applies it.
    void setUsesBigPixmaps(bool big);
    void setUsesTextLabel(bool textLabels);

Q_SIGNALS:
    void aboutToShowFirstTime();
    void justShownFirstTime();
    void pixmapSizeChanged(bool big);
    void usesTextLabelChanged(bool textLabels);

protected:
    virtual bool saveWidgetPlacement();
    virtual bool restoreWidgetPlacement();
    virtual QString getWidgetPlacementKey() const;
    virtual void defineCmds();
    virtual void finalize();

    bool saveWidgetState() override;
    bool restoreWidgetState() override;
    void initialize() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void applyBigPixmaps(bool big);

    std::unique_ptr<Gq_MainFramePrivate> d;
};
