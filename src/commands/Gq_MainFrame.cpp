// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_MainFrame.h"

#include "Gq_Application.h"
#include "Gq_CmdManager.h"
#include "Gq_CommandsLog_p.h"
#include "Gq_IconFactory.h"
#include "Gq_Settings.h"
#include "Gq_WindowStateCheck.h"
#include "core/Gq_LibraryHooks.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

namespace {

// Holds the first frame constructed; later frames do not replace it, and the destructor clears it
// only when that same frame is destroyed.
Gq_MainFrame* frameInstance = nullptr;

const QString placementKey = QStringLiteral("Settings/MainFramePlacement");
const QString layoutKey = QStringLiteral("Settings/ToolBarControlBarLayout");
const QString largeIconsKey = QStringLiteral("Settings/LargeToolBarIcon");
// Marks a layout string built by getCurrentWindowLayout: the tag, the base64 window state, then
// one " [name,0]" or " [name,1]" record per bar. setWindowLayout ignores any string without this
// prefix.
const QLatin1String layoutTag("Gq1:");

QWidget* mainFrameForLibrary()
{
    return Gq_MainFrame::getInstance();
}

// Lets library code react to the frame's first show through the hook table. It returns false and
// connects nothing when no frame exists yet, and the connections end when context is destroyed.
bool followMainFrameFirstShow(QObject* context, const std::function<void()>& aboutToShow,
                              const std::function<void()>& justShown)
{
    Gq_MainFrame* frame = Gq_MainFrame::getInstance();
    if (!frame)
        return false;
    QObject::connect(frame, &Gq_MainFrame::aboutToShowFirstTime, context, aboutToShow);
    QObject::connect(frame, &Gq_MainFrame::justShownFirstTime, context, justShown);
    return true;
}

void registerMainFrameHook()
{
    Gq_LibraryHooks::mainFrame = mainFrameForLibrary;
    Gq_LibraryHooks::followMainFrameFirstShow = followMainFrameFirstShow;
}
// Runs the registration when the library loads, so both hooks are set before any frame is created.
Q_CONSTRUCTOR_FUNCTION(registerMainFrameHook)

// The tool bars and dock windows whose place and visibility the layout keeps.
QList<QWidget*> layoutBars(const QMainWindow* window)
{
    QList<QWidget*> bars;
    // Only direct children count, so a bar nested inside another widget is neither saved nor
    // matched by name.
    const QList<QWidget*> children = window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (qobject_cast<QToolBar*>(child) || qobject_cast<QDockWidget*>(child))
            bars << child;
    }
    return bars;
}

} // namespace

class Gq_MainFramePrivate
{
public:
    QShortcut* f1Help = nullptr;
    // Cleared by the first showEvent so that the first-show sequence runs once per frame.
    bool firstShowPending = true;
    QString defaultLayout;
    bool bigPixmaps = false;
    bool textLabels = false;
    // Set while setWindowLayout falls back to the default, so a damaged default cannot trigger
    // another fallback.
    bool restoringDefault = false;
};

Gq_MainFrame::Gq_MainFrame(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , d(std::make_unique<Gq_MainFramePrivate>())
{
    setObjectName(name ? QString::fromUtf8(name) : QStringLiteral("Gq_MainFrame"));
    if (!frameInstance)
        frameInstance = this;

    // The shortcut works anywhere in this window; enableF1Help and disableF1Help switch it on and
    // off.
    d->f1Help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    d->f1Help->setContext(Qt::WindowShortcut);
    connect(d->f1Help, &QShortcut::activated, this, &Gq_MainFrame::onF1Help);

    // The style's own tool-bar icon size may be the large one; a frame starts small until its setting is read.
    setIconSize(QSize(Gq_IconFactory::smallIconSize(), Gq_IconFactory::smallIconSize()));
}

Gq_MainFrame::~Gq_MainFrame()
{
    if (frameInstance == this)
        frameInstance = nullptr;
}

Gq_MainFrame* Gq_MainFrame::getInstance()
{
    return frameInstance;
}

Gq_Settings* Gq_MainFrame::getSettings() const
{
    Gq_Application* application = Gq_Application::getInstance();
    return application ? application->getSettings() : nullptr;
}

QString Gq_MainFrame::getDefaultWindowLayout() const
{
    return d->defaultLayout;
}

QString Gq_MainFrame::getCurrentWindowLayout() const
{
    // Example: one visible bar named "File Tools" gives "Gq1:<base64> [File%20Tools,1]". Percent
    // encoding keeps a space inside a name from splitting the record.
    QString layout = layoutTag + QString::fromLatin1(saveState().toBase64());
    const QList<QWidget*> bars = layoutBars(this);
    for (const QWidget* bar : bars) {
        // Concatenated, not formatted: an encoded name holds '%' sequences of its own.
        layout += QLatin1String(" [") + QString::fromLatin1(QUrl::toPercentEncoding(bar->objectName()))
            + (bar->isHidden() ? QLatin1String(",0]") : QLatin1String(",1]"));
    }
    return layout;
}

QString Gq_MainFrame::getSavedWindowLayout() const
{
    const Gq_Settings* settings = getSettings();
    return settings ? settings->readEntry(layoutKey) : QString();
}

bool Gq_MainFrame::getToolBarLargeIconsSetting() const
{
    const Gq_Settings* settings = getSettings();
    return settings && settings->readBoolEntry(largeIconsKey, false);
}

bool Gq_MainFrame::usesBigPixmaps() const
{
    return d->bigPixmaps;
}

bool Gq_MainFrame::usesTextLabel() const
{
    return d->textLabels;
}

QObject* Gq_MainFrame::qObject()
{
    return this;
}

void Gq_MainFrame::enableF1Help()
{
    d->f1Help->setEnabled(true);
}

void Gq_MainFrame::disableF1Help()
{
    d->f1Help->setEnabled(false);
}

void Gq_MainFrame::onF1Help()
{
    // A tool bar that handles F1 itself wins. Next comes the widget-help hook, and the help
    // contents open only when that hook is absent or returns false.
    if (Gq_CmdManager::getInstance()->f1HelpIsHandledByToolBar())
        return;
    // Falls back to the application's main widget when nothing in the frame has focus.
    QWidget* widget = focusWidget() ? focusWidget() : Gq_Application::getMainWidget();
    if (Gq_LibraryHooks::showHelpForWidget && Gq_LibraryHooks::showHelpForWidget(widget))
        return;
    const Gq_Application* application = Gq_Application::getInstance();
    if (Gq_LibraryHooks::showHelpContents && application)
        Gq_LibraryHooks::showHelpContents(application->getHelpFileName());
}

void Gq_MainFrame::restoreDefaultLayout()
{
    setWindowLayout(getDefaultWindowLayout());
}

void Gq_MainFrame::setCurrentLayoutAsDefault()
{
    d->defaultLayout = getCurrentWindowLayout();
}

void Gq_MainFrame::setWindowLayout(const QString& layout)
{
    // An empty or untagged layout leaves the window exactly as it is.
    if (layout.isEmpty() || !layout.startsWith(layoutTag))
        return;
    const QString body = layout.mid(layoutTag.size());
    // This is negative when there are no records, and left(-1) then takes the whole body as the
    // state.
    const qsizetype stateEnd = body.indexOf(QLatin1Char(' '));
    const auto decoded = QByteArray::fromBase64Encoding(body.left(stateEnd).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // Decoding aborts at the first invalid base64 character, and an empty state is rejected the
    // same way.
    if (!decoded || decoded.decoded.isEmpty())
        return;

    // Every record must name a bar of this window; a layout from other bars is not applied in part.
    static const QRegularExpression record(QStringLiteral("^\\[([^,\\]]*),([01])\\]$"));
    QList<QPair<QWidget*, bool>> visibilities;
    const QList<QWidget*> bars = layoutBars(this);
    // SkipEmptyParts lets extra spaces between records pass without failing the match below.
    const QStringList records = stateEnd < 0 ? QStringList()
                                             : body.mid(stateEnd + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& text : records) {
        const QRegularExpressionMatch match = record.match(text);
        if (!match.hasMatch())
            return;
        const QString name = QUrl::fromPercentEncoding(match.captured(1).toLatin1());
        const auto bar = std::find_if(bars.cbegin(), bars.cend(),
                                      [&name](const QWidget* candidate) { return candidate->objectName() == name; });
        // An unknown or empty name rejects the whole layout before restoreState changes anything.
        if (name.isEmpty() || bar == bars.cend())
            return;
        visibilities.append({*bar, match.captured(2) == QLatin1String("1")});
    }
    // The state comes from the settings file, which anyone may have edited; Qt would trust its counts.
    const QString fault = gqWindowStateFault(decoded.decoded, 0, int(findChildren<QToolBar*>().size()),
                                             int(findChildren<QDockWidget*>().size()));
    if (!fault.isEmpty()) {
        qCWarning(gqCommandsLog, "Gq_MainFrame: window layout ignored, its state is damaged (%s)", qPrintable(fault));
        // Once only: a damaged default (a subclass may supply its own) must not lead back here.
        if (!d->restoringDefault) {
            const QScopedValueRollback<bool> restoring(d->restoringDefault, true);
            restoreDefaultLayout();
        }
        return;
    }
    // Visibility is applied only after restoreState succeeds, so the records override whatever the
    // state says about shown bars.
    if (!restoreState(decoded.decoded))
        return;
    for (const auto& [bar, visible] : std::as_const(visibilities))
        bar->setVisible(visible);
}

void Gq_MainFrame::saveWindowLayout(QString)
{
    // Every bar is stored as visible: which tool bars the user hid is kept under keys of their own.
    QString layout = getCurrentWindowLayout();
    // Example: " [Edit,0]" is stored as " [Edit,1]".
    layout.replace(QLatin1String(",0]"), QLatin1String(",1]"));
    if (Gq_Settings* settings = getSettings())
        settings->writeEntry(layoutKey, layout);
}

void Gq_MainFrame::setUsesBigPixmaps(bool big)
{
    if (Gq_Settings* settings = getSettings())
        settings->writeEntry(largeIconsKey, big);
    // The setting is written first, and applyBigPixmaps emits pixmapSizeChanged only when the size
    // actually switches.
    applyBigPixmaps(big);
}

void Gq_MainFrame::setUsesTextLabel(bool textLabels)
{
    // The button style is reapplied even when the flag is unchanged, but usesTextLabelChanged
    // fires only on a real change.
    setToolButtonStyle(textLabels ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    if (d->textLabels == textLabels)
        return;
    d->textLabels = textLabels;
    Q_EMIT usesTextLabelChanged(textLabels);
}

bool Gq_MainFrame::saveWidgetPlacement()
{
    saveWindowLayout(getCurrentWindowLayout());
    // Only the placement result is returned; writing the layout reports no status.
    return Gq_WidgetState::saveWidgetPlacement(this, getSettings(), getWidgetPlacementKey());
}

bool Gq_MainFrame::restoreWidgetPlacement()
{
    // The tool bars first: restoring them can change the window's size.
    setWindowLayout(getSavedWindowLayout());
    // The result reflects the placement alone, so a rejected layout still allows true.
    return Gq_WidgetState::restoreWidgetPlacement(this, getSettings(), getWidgetPlacementKey(), true);
}

QString Gq_MainFrame::getWidgetPlacementKey() const
{
    return placementKey;
}

void Gq_MainFrame::defineCmds()
{
}

void Gq_MainFrame::finalize()
{
}

bool Gq_MainFrame::saveWidgetState()
{
    return saveWidgetPlacement();
}

bool Gq_MainFrame::restoreWidgetState()
{
    return restoreWidgetPlacement();
}

void Gq_MainFrame::initialize()
{
    // The stored icon size is applied before defineCmds, so commands created there can read it
    // through usesBigPixmaps.
    applyBigPixmaps(getToolBarLargeIconsSetting());
    defineCmds();
}

void Gq_MainFrame::showEvent(QShowEvent* event)
{
    if (!d->firstShowPending) {
        QMainWindow::showEvent(event);
        return;
    }
    d->firstShowPending = false;
    // The application initializes before the frame. Listeners to aboutToShowFirstTime run before
    // the saved state is restored and before the base show handling.
    if (Gq_Application* application = Gq_Application::getInstance())
        application->ensureInitializedNow();
    ensureInitializedNow();
    Q_EMIT aboutToShowFirstTime();
    restoreWidgetState();
    QMainWindow::showEvent(event);
    // The signal is queued to the event loop, so justShownFirstTime fires after this show has
    // finished, not inside showEvent.
    QTimer::singleShot(0, this, &Gq_MainFrame::justShownFirstTime);
}

void Gq_MainFrame::closeEvent(QCloseEvent* event)
{
    // Saved on every attempt, before the close is decided.
    saveWidgetState();
    // finalize runs only when the event is still accepted after the base handler; a refused close
    // has still saved the state.
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        finalize();
}

void Gq_MainFrame::applyBigPixmaps(bool big)
{
    const int edge = big ? Gq_IconFactory::largeIconSize() : Gq_IconFactory::smallIconSize();
    setIconSize(QSize(edge, edge));
    // The icon size is set on every call, but the flag and pixmapSizeChanged change only on a real
    // switch between sizes.
    if (d->bigPixmaps == big)
        return;
    d->bigPixmaps = big;
    Q_EMIT pixmapSizeChanged(big);
}
