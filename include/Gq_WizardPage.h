// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <memory>

class QWidget;
class Gq_Wizard;
class Gq_WizardPagePrivate;

/**
 * One page of a Gq_Wizard: a content widget, a unique name, and the names of the pages that Next and Back lead to.
 * The chain of names may be rewired at any time; "_GQ_WIZARD_PAGE_END_TAG_" as next name marks the last page and
 * "_GQ_WIZARD_PAGE_BEGIN_TAG_" as back name the first (see setPageNextName(PagePosition)). A hidden page is passed
 * over in the direction of travel, its onNext() or onBack() still being asked.
 *
 * A program derives from it to take part in the steps:
 * @code
 * class TargetPage : public Gq_WizardPage
 * {
 * public:
 *     TargetPage(QWidget* parent, QLineEdit* edit)
 *         : Gq_WizardPage(parent, QStringLiteral("target"), edit)
 *         , m_edit(edit)
 *     {
 *     }
 *     bool onNext() override { return !m_edit->text().isEmpty(); }   // stays until a target is named
 *
 * private:
 *     QLineEdit* m_edit;
 * };
 * @endcode
 *
 * @note GUI thread only. The page does not own its content widget; once added, the wizard is its parent.
 */
class GQ_EXPORT Gq_WizardPage : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Gq_WizardPage)

public:
    /** How the page sets one of the optional buttons. */
    enum DisplayState {
        DisplayOn = 0, ///< shown (or enabled) on this page
        DisplayOff = 1, ///< hidden (or disabled) on this page
        DisplayDefault = 2 ///< as the wizard-wide setting says
    };
    /** The ends of the chain, for setPageNextName(PagePosition) and setPageBackName(PagePosition). */
    enum PagePosition { LastPage = 0, FirstPage = 1 };

    /** The next name that marks the last page. */
    static QString endTag();
    /** The back name that marks the first page. */
    static QString beginTag();

    /** An unnamed page without content, shown and listed. */
    explicit Gq_WizardPage(QWidget* parent);
    /**
     * @param parent the parent (the wizard takes the page over when it is added)
     * @param name the unique page name
     * @param widget the content; not owned
     * @param nextName the page Next leads to; empty to be chained by Gq_Wizard::addPage()
     * @param backName the page Back leads to; empty to be chained by Gq_Wizard::addPage()
     * @param graphic the page's picture; null for none (copied)
     * @param hidden whether navigation passes the page over
     * @param listed whether the page list shows the page
     */
    Gq_WizardPage(QWidget* parent, const QString& name, QWidget* widget = nullptr, const QString& nextName = {},
                  const QString& backName = {}, const QPixmap* graphic = nullptr, bool hidden = false,
                  bool listed = true);
    /** The same with the content widget first and the picture as an image (copied; null for none). */
    Gq_WizardPage(QWidget* parent, QWidget* widget, const QString& name, const QString& nextName = {},
                  const QString& backName = {}, const QImage* graphic = nullptr, bool hidden = false,
                  bool listed = true);
    ~Gq_WizardPage() override;

    /** @name Reading */
    /** @{ */
    QString pageName() const; ///< the unique name
    QString pageTitle() const; ///< the heading and caption text; the name unless set
    QString pageDescription() const; ///< the text under the title in the heading
    QWidget* pageWidget() const; ///< the content; null once destroyed
    QPixmap pageGraphic() const; ///< the picture as a pixmap (a copy)
    QImage pageGraphicImage() const; ///< the picture
    QString pageNextName() const; ///< the page Next leads to
    QString pageBackName() const; ///< the page Back leads to
    bool isHidden() const; ///< whether navigation passes the page over
    bool isListed() const; ///< whether the page list shows the page
    DisplayState moreInfoShowState() const;
    DisplayState moreInfoEnableState() const;
    DisplayState advancedShowState() const;
    DisplayState advancedEnableState() const;
    /** The wizard the page was added to; null before. */
    Gq_Wizard* wizard() const;
    /** @} */

    /** @name Writing */
    /** @{ */
    /** Renames the page; the title follows while it was empty or equal to the old name. */
    void setPageName(const QString& name);
    void setPageTitle(const QString& title);
    void setPageDescription(const QString& description);
    void setPageWidget(QWidget* widget);
    /** Copies the pixmap; null clears the picture. */
    void setPageGraphic(const QPixmap* graphic);
    void setPageGraphic(const QImage& graphic);
    void setPageNextName(const QString& name);
    void setPageBackName(const QString& name);
    /** LastPage sets the end tag as next name; other values do nothing. */
    void setPageNextName(PagePosition position);
    /** FirstPage sets the begin tag as back name; other values do nothing. */
    void setPageBackName(PagePosition position);
    void showAdvanced(DisplayState state);
    void enableAdvanced(DisplayState state);
    void showMoreInfo(DisplayState state);
    void enableMoreInfo(DisplayState state);
    /** @} */

    /** widgetsToData() when toData, dataToWidgets() otherwise. */
    void updateData(bool toData);
    /** Makes the wizard the page's parent. */
    void reParent(Gq_Wizard* wizard);

    /** The widget that takes the focus when the page is shown; null (the focus stays where it is) by default. */
    virtual QWidget* firstControl();
    /** Fills the widgets from the page's data; nothing by default. */
    virtual void dataToWidgets();
    /** Takes the widgets' contents into the page's data; nothing by default. */
    virtual void widgetsToData();

public Q_SLOTS:
    /** Called each time the page becomes current; nothing by default. */
    virtual void onActive();
    /** Cancel: true lets the wizard close. */
    virtual bool onCancel();
    /** Back: true lets the wizard go back. */
    virtual bool onBack();
    /** Next: true lets the wizard go on. */
    virtual bool onNext();
    /** Finish: true lets the wizard close accepted. */
    virtual bool onFinish();
    /** More Info was clicked; nothing by default. */
    virtual void onMoreInfo();
    /** Advanced was clicked; nothing by default. */
    virtual void onAdvanced();
    /** Called once before the wizard is first shown, in page-name order; nothing by default. */
    virtual void init();
    /** Hides the page (navigation passes it over). */
    void hidePage();
    /** Hides or shows the page for navigation. */
    void hidePage(bool hide);
    /** Lists the page. */
    void listPage();
    /** Lists the page in the page list, or not; takes effect when the page is added. */
    void listPage(bool list);

private:
    std::unique_ptr<Gq_WizardPagePrivate> const d;
};
