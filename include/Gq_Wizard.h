// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QDialog>
#include <QString>

#include <memory>

class QShowEvent;
class Gq_WizardPage;
class Gq_WizardPrivate;

/**
 * A dialog that leads the user through pages with Back, Next, Finish and Cancel, and the optional More Info and
 * Advanced buttons. Pages (Gq_WizardPage) name their neighbours, so the sequence is a chain of names that the
 * program may rewire while the wizard runs; hidden pages are passed over in the direction of travel.
 *
 * Pages added without names of their own are chained in the order added:
 * @code
 * Gq_Wizard wizard(tr("New Project"), this);
 * wizard.addPage(new Gq_WizardPage(&wizard, QStringLiteral("name"), namePage));
 * wizard.addPage(new Gq_WizardPage(&wizard, QStringLiteral("options"), optionsPage));
 * wizard.addPage(new Gq_WizardPage(&wizard, QStringLiteral("summary"), summaryPage));
 * wizard.setLayoutStyle(Gq_Wizard::PageListStyle);
 * if (wizard.exec() == QDialog::Accepted)
 *     createProject();
 * @endcode
 *
 * Every walk along the names (the Back and Next decisions, enablePages(), passing over hidden pages) remembers the
 * pages it has met and stops at one met before, so a chain rewired into a circle ends the walk instead of running
 * for ever; passing over stops at the page met again and shows it.
 *
 * In batch mode, exec() hides every page and runs the chain without user input: each page's onNext() runs in turn
 * and the last page clicks Finish (with QAbstractButton::animateClick(), so the wizard ends from the event loop
 * a moment later).
 *
 * @note GUI thread only. The wizard becomes the parent of its pages; it does not own their content widgets until
 * they join its page stack.
 */
class GQ_EXPORT Gq_Wizard : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_Wizard)

public:
    /** The decoration of the left pane. */
    enum LayoutStyle {
        PlainStyle = 0, ///< no decoration of its own
        PageListStyle = 1, ///< the page list, the copyright line and the page graphic at the left
        GraphicStyle = 2 ///< the graphic fills the left pane on the first and last page, headings elsewhere
    };

    /**
     * @param caption the wizard caption; empty for "Wizard"
     * @param parent the parent widget
     * @param name the object name; null for "Gq_Wizard"
     * @param modal whether the wizard is modal
     * @param flags window flags; empty for a dialog with title bar, system menu and close button (and a minimise
     *              button when modeless)
     */
    explicit Gq_Wizard(const QString& caption = QString(), QWidget* parent = nullptr, const char* name = nullptr,
                       bool modal = false, Qt::WindowFlags flags = {});
    ~Gq_Wizard() override;

    /**
     * Adds a page and takes it over. An empty back name of the page becomes the last added page's name, and an
     * empty next name of that page becomes this page's name.
     * @return false (nothing changed) for a null page or a name already taken
     */
    bool addPage(Gq_WizardPage* page);
    /** The number of pages added. */
    int pageCount() const;
    /** The page of that name; null for none. */
    Gq_WizardPage* page(const QString& name) const;
    /** The page shown; null before the first. */
    Gq_WizardPage* currentPage() const;
    /** Shows the page going forward; an unknown name is reported in an error box and changes nothing. */
    void showPage(const QString& name);

    /** Sets the wizard caption; the window caption is "<caption> - <page title>". */
    void setCaption(const QString& caption);
    /** Sets the decoration of the left pane; see LayoutStyle. */
    void setLayoutStyle(LayoutStyle style);
    /** The layout style set. */
    LayoutStyle layoutStyle() const;
    /** Empty shows the plain trademark notice, anything else the linked one. */
    void setCopyrightLink(const QString& link);
    /** Shows or hides the copyright line and the trademark notice. */
    void showCopyright(bool show);
    /** Shows or hides the page list. */
    void showPageList(bool show);
    /** Allows the page headings; they show only in GraphicStyle on pages between the first and the last. */
    void showPageHeading(bool show);
    /** Allows the page graphic in the left pane (hidden on middle pages in GraphicStyle). */
    void showPageGraphic(bool show);

    /** Hides (enable false) or shows again the page of that name for navigation; the page list is not changed. */
    void enablePage(const QString& name, bool enable);
    /**
     * Hides (enable false) or shows again every page met walking along next names from first to last, both
     * included. The walk also ends at an empty name, the end tag, a name that is not a page, or a page met before.
     * An unknown first page, or an unknown last page, changes nothing.
     */
    void enablePages(bool enable, const QString& first, const QString& last);
    /** The same with pages; a null last page means the first. */
    void enablePages(bool enable, Gq_WizardPage* first, Gq_WizardPage* last);

    /** Sets the batch mode; see the class comment. */
    void setBatchMode(bool batch);
    /** Whether batch mode is set. */
    bool batchMode() const;

public Q_SLOTS:
    /** Shows Finish (as the default button) and hides Next. */
    void showFinish();
    /** Shows Finish and hides Next when show is true, else the reverse; the shown one is the default button. */
    void showFinish(bool show);
    /** Shows Next (as the default button) and hides Finish. */
    void showNext();
    /** The reverse of showFinish(show). */
    void showNext(bool show);
    /** Enables Next. */
    void enableNext();
    /** Enables or disables Next. */
    void enableNext(bool enable);
    /** Enables More Info on pages that follow the wizard-wide setting. */
    void enableMoreInfo();
    /** Sets the wizard-wide enabled state of More Info. */
    void enableMoreInfo(bool enable);
    /** Enables Advanced on pages that follow the wizard-wide setting. */
    void enableAdvanced();
    /** Sets the wizard-wide enabled state of Advanced. */
    void enableAdvanced(bool enable);
    /** Sets the wizard-wide shown state of More Info. */
    void showMoreInfo(bool show);
    /** Sets the wizard-wide shown state of Advanced. */
    void showAdvanced(bool show);
    /** In batch mode hides every page first; then runs the dialog. */
    int exec() override;

protected Q_SLOTS:
    /** Next: the current page's onNext(), then its next page going forward. */
    void onWizardNext();
    /** Back: enables Next, then the current page's onBack() and its back page going backward. */
    void onWizardBack();
    /** Cancel: the current page's onCancel(), then reject(). */
    void onWizardCancel();
    /** Finish: the current page's onFinish(), then accept(). */
    void onWizardFinish();
    /** More Info: the current page's onMoreInfo(). */
    void onWizardMoreInfo();
    /** Advanced: the current page's onAdvanced(). */
    void onWizardAdvanced();

protected:
    /**
     * Calls init() on every page, in page-name order, and shows the first page going forward.
     * @return true
     */
    virtual bool restoreWidgetState();
    /** Runs restoreWidgetState() while no page has been shown yet. */
    void showEvent(QShowEvent* event) override;

private:
    void travel(QString name, bool forward);
    void display(Gq_WizardPage* page);
    void applyButtonStates(Gq_WizardPage* page);
    void applyLayoutRules();
    void updateLeftPane();

    std::unique_ptr<Gq_WizardPrivate> const d;
};
