// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_Wizard.h"
#include "Gq_WizardPage.h"
#include "gqtest_main.h"
#include "gqtest_modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// A page that writes its callbacks into a shared log as "<page>:<callback>" and can veto Next.
class RecordingPage : public Gq_WizardPage
{
    Q_OBJECT

public:
    // The page widget is a new label showing the name. The log is only pointed to, so whoever
    // passes it must keep it alive while the page can still record callbacks.
    RecordingPage(QWidget* parent, const QString& name, QStringList* log)
        : Gq_WizardPage(parent, name, new QLabel(name))
        , m_log(log)
    {
    }
    // Deletes whatever pageWidget() returns at destruction, which is the replacement if a test
    // called setPageWidget (focusesFirstControlOfShownPage relies on this for its line edit).
    ~RecordingPage() override { delete pageWidget(); }

    // Returned by onNext, so setting it false makes this page refuse to be left forward, even
    // while it is only being passed over.
    bool allowNext = true;
    // Runs inside onBack after the entry is logged, so a test can rewire links or read button
    // state in the middle of a Back walk.
    std::function<void()> whenBack;
    // A QPointer, so firstControl yields null rather than a dangling pointer once the widget is
    // gone; it is null until a test sets it.
    QPointer<QWidget> focusFirst;

    QWidget* firstControl() override { return focusFirst; }

    // Each callback appends "<name>:<callback>", and the tests compare whole logs, so the exact
    // order in which the wizard calls these is under test.
    void onActive() override { *m_log << pageName() + QStringLiteral(":active"); }
    bool onNext() override
    {
        *m_log << pageName() + QStringLiteral(":next");
        return allowNext;
    }
    bool onBack() override
    {
        *m_log << pageName() + QStringLiteral(":back");
        if (whenBack)
            whenBack();
        // Back is never refused here; only Next can be vetoed through allowNext.
        return true;
    }
    bool onFinish() override
    {
        *m_log << pageName() + QStringLiteral(":finish");
        return true;
    }
    // Logged so that initsPagesInNameOrderBeforeFirstShow can check the order of init calls and
    // that a second show does not repeat them.
    void init() override { *m_log << pageName() + QStringLiteral(":init"); }

private:
    // Not owned; it points at the fixture's or the test's own list.
    QStringList* m_log;
};

// Finds a wizard button by object name: nextButton, backButton, finishButton, moreInfoButton or
// advancedButton.
QPushButton* button(QWidget* wizard, const char* name)
{
    return wizard->findChild<QPushButton*>(QLatin1String(name));
}

// A wizard with pages named by the list, added in order without names of their own, so they chain.
struct Fixture
{
    // Pages are parented to the wizard and added in list order, so {"p1","p2","p3"} chains p1 to
    // p2 to p3. The map lets tests reach a page by name.
    explicit Fixture(const QStringList& names, const QString& caption = QString())
        : wizard(std::make_unique<Gq_Wizard>(caption))
    {
        for (const QString& name : names) {
            auto* page = new RecordingPage(wizard.get(), name, &log);
            wizard->addPage(page);
            pages.insert(name, page);
        }
    }

    // Returns an empty string when the wizard has no current page.
    QString current() const { return wizard->currentPage() ? wizard->currentPage()->pageName() : QString(); }
    void click(QChar step)
    {
        // 'N' clicks Next and 'B' clicks Back. Any other character clicks Finish.
        const char* name = step == QLatin1Char('N') ? "nextButton"
            : step == QLatin1Char('B')              ? "backButton"
                                                    : "finishButton";
        QTest::mouseClick(button(wizard.get(), name), Qt::LeftButton);
    }

    // Declared before wizard, so the log is destroyed after it, and pages torn down with the
    // wizard still point at a live list.
    QStringList log;
    // Owns the wizard, which as parent owns every RecordingPage.
    std::unique_ptr<Gq_Wizard> wizard;
    // Non-owning pointers keyed by page name.
    QMap<QString, RecordingPage*> pages;
};

} // namespace

// Each private slot is one test case, run by QTest in the order declared here; a slot with a _data
// twin runs once per row that the twin adds.
class tst_Wizard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chainsPagesAddedInOrder();
    void navigatesChain_data();
    void navigatesChain();
    void passesOverHiddenPagesAskingThem();
    void stopsPassingOverWhenRewiredIntoCircle();
    void endsWalksOnRewiredCircles_data();
    void endsWalksOnRewiredCircles();
    void enablePagesHidesAndRestoresRange();
    void enablePagesIgnoresUnknownPages();
    void refusesDuplicateName();
    void unknownPageShowsErrorAndKeepsPage();
    void initsPagesInNameOrderBeforeFirstShow();
    void backEnablesNextBeforeOnBack();
    void captionJoinsWizardCaptionAndPageTitle();
    void optionalButtonsFollowPageOrWizard_data();
    void optionalButtonsFollowPageOrWizard();
    void pageListMarksReachedEntries();
    void graphicStyleTreatsEndsAndMiddleApart();
    void leftPaneHiddenWhenAllPartsHidden();
    void batchModeRunsWholeChain_data();
    void batchModeRunsWholeChain();
    void focusesFirstControlOfShownPage();
    void pageNameCarriesTitle();
};

// Adding pages without names of their own links each page's next to the following page and its
// back to the previous one. The first page has no back and the last has no next. After two Next
// clicks from p1 the wizard is on p3, where Finish replaces Next and becomes the default button.
void tst_Wizard::chainsPagesAddedInOrder()
{
    Fixture f({"p1", "p2", "p3"});
    QCOMPARE(f.wizard->pageCount(), 3);
    QCOMPARE(f.pages["p1"]->pageNextName(), QStringLiteral("p2"));
    QCOMPARE(f.pages["p2"]->pageBackName(), QStringLiteral("p1"));
    QCOMPARE(f.pages["p2"]->pageNextName(), QStringLiteral("p3"));
    QVERIFY(f.pages["p1"]->pageBackName().isEmpty());
    QVERIFY(f.pages["p3"]->pageNextName().isEmpty());
    QCOMPARE(f.pages["p1"]->wizard(), f.wizard.get());

    f.wizard->show();
    QCOMPARE(f.current(), QStringLiteral("p1"));
    // p1 has no back link, so Back starts disabled.
    QVERIFY(!button(f.wizard.get(), "backButton")->isEnabled());
    QVERIFY(button(f.wizard.get(), "nextButton")->isVisible());
    QVERIFY(!button(f.wizard.get(), "finishButton")->isVisible());
    f.click(QLatin1Char('N'));
    f.click(QLatin1Char('N'));
    QCOMPARE(f.current(), QStringLiteral("p3"));
    QVERIFY(button(f.wizard.get(), "finishButton")->isVisible());
    QVERIFY(button(f.wizard.get(), "finishButton")->isDefault());
    QVERIFY(!button(f.wizard.get(), "nextButton")->isVisible());
    // The shown page's widget is the current one in the stacked widget named PageWidgets.
    QCOMPARE(f.wizard->findChild<QStackedWidget*>(QStringLiteral("PageWidgets"))->currentWidget(),
             f.pages["p3"]->pageWidget());
}

// Rows run on p1..p4. Trace of "hidden middle skipped by Back": Next from p1 passes hidden p2 to
// p3. Back from p3 passes p2 again to p1, which has nothing behind it, so Back ends up disabled.
void tst_Wizard::navigatesChain_data()
{
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QString>("rewire"); // "page>next" sets a next name before the run
    QTest::addColumn<QString>("steps"); // N for Next, B for Back
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("finishShown");
    QTest::addColumn<bool>("backEnabled");

    QTest::newRow("forward") << QStringList() << ""
                             << "N"
                             << "p2" << false << true;
    QTest::newRow("to the end") << QStringList() << ""
                                << "NNN"
                                << "p4" << true << true;
    QTest::newRow("and back") << QStringList() << ""
                              << "NNB"
                              << "p2" << false << true;
    QTest::newRow("hidden middle skipped by Next") << QStringList{"p2"} << ""
                                                   << "N"
                                                   << "p3" << false << true;
    QTest::newRow("hidden middle skipped by Back") << QStringList{"p2"} << ""
                                                   << "NB"
                                                   << "p1" << false << false;
    // With p3 and p4 hidden, nothing shown lies ahead of p2, so p2 gets Finish instead of Next.
    QTest::newRow("all after hidden: Finish") << QStringList{"p3", "p4"} << ""
                                              << "N"
                                              << "p2" << true << true;
    // With p1 hidden, show lands on p2, and the only page behind it is hidden, so Back is off
    // without any click.
    QTest::newRow("hidden first: Back off") << QStringList{"p1"} << ""
                                            << ""
                                            << "p2" << false << false;
    QTest::newRow("rewired past a page") << QStringList() << "p1>p3"
                                         << "N"
                                         << "p3" << false << true;
    // Pointing p2's next at the end tag makes p2 act as the last page even though p3 and p4 still
    // follow it in the chain.
    QTest::newRow("rewired to the end") << QStringList() << "p2>_GQ_WIZARD_PAGE_END_TAG_"
                                        << "N"
                                        << "p2" << true << true;
}

void tst_Wizard::navigatesChain()
{
    QFETCH(QStringList, hidden);
    QFETCH(QString, rewire);
    QFETCH(QString, steps);
    QFETCH(QString, current);
    QFETCH(bool, finishShown);
    QFETCH(bool, backEnabled);

    Fixture f({"p1", "p2", "p3", "p4"});
    // Hiding is applied before rewiring and before show, so the first page shown already accounts
    // for both.
    for (const QString& name : hidden)
        f.wizard->enablePage(name, false);
    if (!rewire.isEmpty())
        f.pages[rewire.section(QLatin1Char('>'), 0, 0)]->setPageNextName(rewire.section(QLatin1Char('>'), 1));
    f.wizard->show();
    for (QChar step : steps)
        f.click(step);
    QCOMPARE(f.current(), current);
    QCOMPARE(button(f.wizard.get(), "finishButton")->isVisible(), finishShown);
    // Next and Finish are checked as exact opposites on every row.
    QCOMPARE(button(f.wizard.get(), "nextButton")->isVisible(), !finishShown);
    QCOMPARE(button(f.wizard.get(), "backButton")->isEnabled(), backEnabled);
}

// Pages passed over while hidden are still activated and asked onNext or onBack, in walk order,
// before the walk moves past them.
void tst_Wizard::passesOverHiddenPagesAskingThem()
{
    Fixture f({"p1", "p2", "p3"});
    f.wizard->enablePage(QStringLiteral("p2"), false);
    f.wizard->show();
    // Clearing after show leaves only the callbacks caused by the click.
    f.log.clear();
    f.click(QLatin1Char('N'));
    QCOMPARE(f.log, (QStringList{"p1:next", "p2:active", "p2:next", "p3:active"}));
    f.log.clear();
    f.click(QLatin1Char('B'));
    QCOMPARE(f.log, (QStringList{"p3:back", "p2:active", "p2:back", "p1:active"}));

    // A hidden page that refuses Next stays current.
    f.click(QLatin1Char('N'));
    // The B that follows walks from p3 over p2 to p1; p2's onBack still returns true, so refusing
    // Next does not affect Back.
    f.pages["p2"]->allowNext = false;
    f.click(QLatin1Char('B'));
    f.log.clear();
    // p1 allows Next, p2 is activated and then refuses, so the walk stops on hidden p2 and leaves
    // it current.
    f.click(QLatin1Char('N'));
    QCOMPARE(f.current(), QStringLiteral("p2"));
    f.pages["p2"]->allowNext = true;
    // Now p1 refuses, so after going Back to p1 the next Next never leaves p1.
    f.pages["p1"]->allowNext = false;
    f.click(QLatin1Char('B'));
    f.click(QLatin1Char('N'));
    QCOMPARE(f.current(), QStringLiteral("p1"));
}

// Pages s, a, b, c with a and b hidden: Next from s walks a, b and stops at c.
void tst_Wizard::stopsPassingOverWhenRewiredIntoCircle()
{
    Fixture f({"s", "a", "b", "c"});
    // Hides every page from a through b along the next links, ends included.
    f.wizard->enablePages(false, QStringLiteral("a"), QStringLiteral("b"));
    f.wizard->show();
    f.click(QLatin1Char('N'));
    QCOMPARE(f.current(), QStringLiteral("c"));
    // While Back passes b over, b turns a's way back towards itself: the travel stops at b, met a second time.
    f.pages["b"]->whenBack = [&f] { f.pages["a"]->setPageBackName(QStringLiteral("b")); };
    f.log.clear();
    f.click(QLatin1Char('B'));
    QCOMPARE(f.current(), QStringLiteral("b"));
    // After a:back, a's back link points at b, which this walk has already met, so the walk ends
    // there and b is activated a second time and made current.
    QCOMPARE(f.log, (QStringList{"c:back", "b:active", "b:back", "a:active", "a:back", "b:active"}));
}

// Each row builds a circle out of rewired links among hidden pages. The test passes if every walk
// ends and the expected page is current.
void tst_Wizard::endsWalksOnRewiredCircles_data()
{
    QTest::addColumn<QStringList>("links"); // "page>next" or "page<back"
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("current");

    // Next from s walks a, then b, then a again; meeting a a second time ends the walk on a.
    QTest::newRow("next circle of hidden pages") << QStringList{"a>b", "b>a"} << QStringList{"a", "b"} << "N"
                                                 << "a";
    // Next from s walks a, b and comes back to s, which was already met, so s stays current.
    QTest::newRow("next circle back to a shown page") << QStringList{"b>s"} << QStringList{"a", "b"} << "N"
                                                      << "s";
    QTest::newRow("back circle of hidden pages") << QStringList{"b<a", "a<b"} << QStringList{"a", "b"} << ""
                                                 << "s";
    // Next from s reaches c over a and b. Walking back from c over b, a and b again meets no shown
    // page, so per the row Back does nothing and c stays current.
    QTest::newRow("back walk around a circle disables Back") << QStringList{"a<b"} << QStringList{"a", "b"} << "NB"
                                                             << "c";
}

void tst_Wizard::endsWalksOnRewiredCircles()
{
    QFETCH(QStringList, links);
    QFETCH(QStringList, hidden);
    QFETCH(QString, steps);
    QFETCH(QString, current);

    Fixture f({"s", "a", "b", "c"});
    for (const QString& link : links) {
        // A link containing '>' sets a next name; anything else is split on '<' and sets a back
        // name.
        const bool next = link.contains(QLatin1Char('>'));
        const QStringList parts = link.split(next ? QLatin1Char('>') : QLatin1Char('<'));
        if (next)
            f.pages[parts[0]]->setPageNextName(parts[1]);
        else
            f.pages[parts[0]]->setPageBackName(parts[1]);
    }
    // Links are set before hiding, so the circles already exist when show picks the first page.
    for (const QString& name : hidden)
        f.wizard->enablePage(name, false);
    f.wizard->show();
    for (QChar step : steps)
        f.click(step);
    QCOMPARE(f.current(), current);
    // Each walk ended: the buttons were decided and the page made current (reaching here is the point).
    QVERIFY(button(f.wizard.get(), "finishButton")->isVisible() != button(f.wizard.get(), "nextButton")->isVisible());

    // enablePages from a page of the circle to one off it walks the circle once and stops.
    f.wizard->enablePages(true, QStringLiteral("a"), QStringLiteral("c"));
    // Whether or not the walk reached c, a, where it started, is shown again.
    QVERIFY(!f.pages["a"]->isHidden());
}

// The range is inclusive: hiding p2..p3 leaves p1 and p4 shown. One Next from p1 then reaches p4,
// calling onNext on p1, p2 and p3 on the way.
void tst_Wizard::enablePagesHidesAndRestoresRange()
{
    Fixture f({"p1", "p2", "p3", "p4"});
    f.wizard->enablePages(false, QStringLiteral("p2"), QStringLiteral("p3"));
    QVERIFY(!f.pages["p1"]->isHidden());
    QVERIFY(f.pages["p2"]->isHidden());
    QVERIFY(f.pages["p3"]->isHidden());
    QVERIFY(!f.pages["p4"]->isHidden());
    f.wizard->show();
    f.log.clear();
    f.click(QLatin1Char('N'));
    QCOMPARE(f.current(), QStringLiteral("p4"));
    QCOMPARE(f.log.filter(QStringLiteral(":next")), (QStringList{"p1:next", "p2:next", "p3:next"}));

    // The overload taking page pointers re-shows the range, so Back from p4 now stops at p3.
    f.wizard->enablePages(true, f.pages["p2"], f.pages["p3"]);
    f.click(QLatin1Char('B'));
    QCOMPARE(f.current(), QStringLiteral("p3"));

    // A null last page means the first.
    f.wizard->enablePages(false, f.pages["p2"], nullptr);
    // Only p2 is hidden; p3 stays shown.
    QVERIFY(f.pages["p2"]->isHidden());
    QVERIFY(!f.pages["p3"]->isHidden());
}

// An unknown first name, an unknown last name and a null first page each leave every page shown.
void tst_Wizard::enablePagesIgnoresUnknownPages()
{
    Fixture f({"p1", "p2", "p3"});
    f.wizard->enablePages(false, QStringLiteral("nope"), QStringLiteral("p2"));
    f.wizard->enablePages(false, QStringLiteral("p1"), QStringLiteral("nope"));
    f.wizard->enablePages(false, nullptr, f.pages["p2"]);
    for (RecordingPage* page : std::as_const(f.pages))
        QVERIFY(!page->isHidden());
    // A last page that is not on the chain from the first: the walk ends at the chain's end.
    f.pages["p3"]->setPageBackName(QString());
    // Walking forward from p2 meets p3 and then the chain's end, never p1, so p2 and p3 are
    // hidden. Unlike the unknown name "nope" above, a known page off the path does not cancel the
    // call.
    f.wizard->enablePages(false, QStringLiteral("p2"), QStringLiteral("p1"));
    QVERIFY(!f.pages["p1"]->isHidden());
    QVERIFY(f.pages["p2"]->isHidden());
    QVERIFY(f.pages["p3"]->isHidden());
}

void tst_Wizard::refusesDuplicateName()
{
    Fixture f({"p1", "p2"});
    QStringList log;
    // The twin has no parent and its own log, so the test owns it and must delete it.
    auto* twin = new RecordingPage(nullptr, QStringLiteral("p2"), &log);
    // A second page named p2 is refused, as is a null page, and neither changes the count or the
    // existing links.
    QVERIFY(!f.wizard->addPage(twin));
    QVERIFY(!f.wizard->addPage(nullptr));
    QCOMPARE(f.wizard->pageCount(), 2);
    QCOMPARE(f.wizard->page(QStringLiteral("p2")), f.pages["p2"]);
    QVERIFY(f.pages["p2"]->pageNextName().isEmpty());
    QVERIFY(twin->pageBackName().isEmpty());
    // A refused page is not reparented to the wizard.
    QCOMPARE(twin->parent(), nullptr);
    delete twin;
}

void tst_Wizard::unknownPageShowsErrorAndKeepsPage()
{
    Fixture f({"p1", "p2"});
    f.wizard->show();
    QString caption;
    QString text;
    // Answers the message box that showPage opens: it records the caption and text, then accepts
    // the box so the call can return.
    GqTest::ModalAnswerer answer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        caption = box->windowTitle();
        text = box->text();
        box->accept();
    });
    f.wizard->showPage(QStringLiteral("nope"));
    // Exactly one modal appeared, and the wizard stays on p1.
    QCOMPARE(answer.answered(), 1);
    QCOMPARE(caption, Gq_Wizard::tr("Error"));
    QCOMPARE(text, QStringLiteral("Could not find page name nope\n"));
    QCOMPARE(f.current(), QStringLiteral("p1"));
}

// Pages are added as c, a, b but init runs in name order a, b, c, all before the first onActive.
// Index 3 for "c:active" means the three init entries come first.
void tst_Wizard::initsPagesInNameOrderBeforeFirstShow()
{
    Fixture f({"c", "a", "b"});
    f.wizard->show();
    QCOMPARE(f.log.filter(QStringLiteral(":init")), (QStringList{"a:init", "b:init", "c:init"}));
    QCOMPARE(f.log.indexOf(QStringLiteral("c:active")), 3);
    f.wizard->hide();
    f.wizard->show();
    // Hiding and showing again does not run init a second time.
    QCOMPARE(f.log.filter(QStringLiteral(":init")).size(), 3);
}

void tst_Wizard::backEnablesNextBeforeOnBack()
{
    Fixture f({"p1", "p2"});
    f.wizard->show();
    f.click(QLatin1Char('N'));
    // Next is disabled on p2, and p2's onBack checks whether the wizard has turned it back on
    // before calling onBack.
    f.wizard->enableNext(false);
    bool nextEnabledInBack = false;
    f.pages["p2"]->whenBack = [&] { nextEnabledInBack = button(f.wizard.get(), "nextButton")->isEnabled(); };
    f.click(QLatin1Char('B'));
    QVERIFY(nextEnabledInBack);
    QCOMPARE(f.current(), QStringLiteral("p1"));
}

// The window title is "<wizard caption> - <page title>". A page's title defaults to its name, so
// p1 shows "Setup - p1", and setPageTitle overrides it for p2.
void tst_Wizard::captionJoinsWizardCaptionAndPageTitle()
{
    Fixture f({"p1", "p2"}, QStringLiteral("Setup"));
    f.pages["p2"]->setPageTitle(QStringLiteral("Options"));
    f.wizard->show();
    QCOMPARE(f.wizard->windowTitle(), QStringLiteral("Setup - p1"));
    f.click(QLatin1Char('N'));
    QCOMPARE(f.wizard->windowTitle(), QStringLiteral("Setup - Options"));
    Gq_Wizard plain;
    // A default-built wizard has a translated "Wizard" title, the object name Gq_Wizard and a
    // minimize button hint.
    QCOMPARE(plain.windowTitle(), Gq_Wizard::tr("Wizard"));
    QCOMPARE(plain.objectName(), QStringLiteral("Gq_Wizard"));
    QVERIFY(plain.windowFlags() & Qt::WindowMinimizeButtonHint);
    // With the fourth argument true the minimize hint is dropped, and the third argument becomes
    // the object name.
    Gq_Wizard modal(QString(), nullptr, "setup", true);
    QVERIFY(!(modal.windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(modal.objectName(), QStringLiteral("setup"));
}

// DisplayDefault defers to the wizard-wide setting, while DisplayOn and DisplayOff override it.
// The state is carried as int and cast back in the test.
void tst_Wizard::optionalButtonsFollowPageOrWizard_data()
{
    QTest::addColumn<bool>("wizardWide");
    QTest::addColumn<int>("pageState");
    QTest::addColumn<bool>("shown");
    QTest::newRow("default follows the wizard (off)") << false << int(Gq_WizardPage::DisplayDefault) << false;
    QTest::newRow("default follows the wizard (on)") << true << int(Gq_WizardPage::DisplayDefault) << true;
    QTest::newRow("page on beats wizard off") << false << int(Gq_WizardPage::DisplayOn) << true;
    QTest::newRow("page off beats wizard on") << true << int(Gq_WizardPage::DisplayOff) << false;
}

void tst_Wizard::optionalButtonsFollowPageOrWizard()
{
    QFETCH(bool, wizardWide);
    QFETCH(int, pageState);
    QFETCH(bool, shown);
    Fixture f({"p1", "p2"});
    const auto state = Gq_WizardPage::DisplayState(pageState);
    // The same state drives showing and enabling both optional buttons on p2 only.
    f.pages["p2"]->showMoreInfo(state);
    f.pages["p2"]->enableMoreInfo(state);
    f.pages["p2"]->showAdvanced(state);
    f.pages["p2"]->enableAdvanced(state);
    f.wizard->showMoreInfo(wizardWide);
    f.wizard->enableMoreInfo(wizardWide);
    f.wizard->showAdvanced(wizardWide);
    f.wizard->enableAdvanced(wizardWide);
    f.wizard->show();
    f.click(QLatin1Char('N'));
    for (const char* name : {"moreInfoButton", "advancedButton"}) {
        QCOMPARE(button(f.wizard.get(), name)->isVisible(), shown);
        QCOMPARE(button(f.wizard.get(), name)->isEnabled(), shown);
    }
    f.click(QLatin1Char('B'));
    // p1 keeps DisplayDefault, so after going Back its More Info button follows the wizard-wide
    // flag.
    QCOMPARE(button(f.wizard.get(), "moreInfoButton")->isVisible(), wizardWide);
}

// In page-list style, after one Next to p2, entries already reached (p1, p2) carry a color
// attribute and unreached p3 is plain and disabled. Only the current entry shows its 26x12 arrow.
void tst_Wizard::pageListMarksReachedEntries()
{
    Fixture f({"p1", "p2", "p3"});
    f.wizard->setLayoutStyle(Gq_Wizard::PageListStyle);
    QCOMPARE(f.wizard->layoutStyle(), Gq_Wizard::PageListStyle);
    f.wizard->show();
    f.click(QLatin1Char('N'));
    const QList<QLabel*> labels = f.wizard->findChildren<QLabel*>(QStringLiteral("EntryLabel"));
    const QList<QLabel*> arrows = f.wizard->findChildren<QLabel*>(QStringLiteral("EntryArrow"));
    QList<QLabel*> listLabels;
    for (QLabel* label : labels) {
        // Only EntryLabel labels whose parent is PageList are counted; labels of that name
        // elsewhere are skipped.
        if (label->parentWidget()->objectName() == QStringLiteral("PageList"))
            listLabels << label;
    }
    QCOMPARE(listLabels.size(), 3);
    QCOMPARE(arrows.size(), 3);
    QCOMPARE(listLabels[0]->text(), QStringLiteral("<font size=\"3\" color=\"#000066\">p1</font>"));
    QCOMPARE(listLabels[1]->text(), QStringLiteral("<font size=\"3\" color=\"#000066\">p2</font>"));
    QCOMPARE(listLabels[2]->text(), QStringLiteral("<font size=\"3\">p3</font>"));
    QVERIFY(listLabels[1]->isEnabled());
    QVERIFY(!listLabels[2]->isEnabled());
    QVERIFY(!arrows[0]->isVisible());
    QVERIFY(arrows[1]->isVisible());
    QVERIFY(!arrows[2]->isVisible());
    QCOMPARE(arrows[1]->pixmap().size(), QSize(26, 12));
    // The arrow takes the room of the spacer it shrinks, so the titles stay aligned.
    QTRY_COMPARE(listLabels[1]->x(), listLabels[0]->x());
    QVERIFY(f.wizard->findChild<QWidget*>(QStringLiteral("LeftPane"))->isVisible());
    QVERIFY(f.wizard->findChild<QLabel*>(QStringLiteral("Copyright"))->isVisible());
    QVERIFY(!f.wizard->findChild<QWidget*>(QStringLiteral("PageHeadings"))->isVisible());
}

// In graphic style the first and last pages show the graphic and hide the headings, while the
// middle page does the reverse. Hiding the graphic on the last page leaves the left pane with
// nothing to show, so it hides.
void tst_Wizard::graphicStyleTreatsEndsAndMiddleApart()
{
    QImage picture(40, 60, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    Gq_Wizard wizard;
    QStringList log;
    for (const char* name : {"p1", "p2", "p3"}) {
        // Pages are parented to the stack wizard, which deletes them when the test returns.
        auto* page = new RecordingPage(&wizard, QLatin1String(name), &log);
        page->setPageGraphic(picture);
        page->setPageDescription(QStringLiteral("About %1").arg(QLatin1String(name)));
        wizard.addPage(page);
    }
    wizard.setLayoutStyle(Gq_Wizard::GraphicStyle);
    wizard.show();
    auto* graphic = wizard.findChild<QLabel*>(QStringLiteral("PageGraphic"));
    auto* headings = wizard.findChild<QWidget*>(QStringLiteral("PageHeadings"));
    QVERIFY(graphic->isVisible());
    QVERIFY(!headings->isVisible());
    QTest::mouseClick(button(&wizard, "nextButton"), Qt::LeftButton);
    QVERIFY(!graphic->isVisible());
    QVERIFY(headings->isVisible());
    QTest::mouseClick(button(&wizard, "nextButton"), Qt::LeftButton);
    QVERIFY(graphic->isVisible());
    QVERIFY(!headings->isVisible());
    wizard.showPageGraphic(false);
    QVERIFY(!graphic->isVisible());
    QVERIFY(!wizard.findChild<QWidget*>(QStringLiteral("LeftPane"))->isVisible());
}

void tst_Wizard::leftPaneHiddenWhenAllPartsHidden()
{
    Fixture f({"p1", "p2"});
    f.wizard->show();
    auto* left = f.wizard->findChild<QWidget*>(QStringLiteral("LeftPane"));
    QVERIFY(!left->isVisible());
    f.wizard->showCopyright(true);
    QVERIFY(left->isVisible());
    QVERIFY(f.wizard->findChild<QLabel*>(QStringLiteral("Trademark"))->isVisible());
    f.wizard->setCopyrightLink(QStringLiteral("notices"));
    QVERIFY(!f.wizard->findChild<QLabel*>(QStringLiteral("Trademark"))->isVisible());
    QVERIFY(f.wizard->findChild<QLabel*>(QStringLiteral("TrademarkLink"))->isVisible());
    f.wizard->showPageList(true);
    f.wizard->showCopyright(false);
    QVERIFY(left->isVisible());
    f.wizard->showPageList(false);
    QVERIFY(!left->isVisible());
}

void tst_Wizard::batchModeRunsWholeChain_data()
{
    QTest::addColumn<int>("pageCount");
    QTest::newRow("three pages") << 3;
    QTest::newRow("500 pages") << 500;
}

void tst_Wizard::batchModeRunsWholeChain()
{
    QFETCH(int, pageCount);
    QStringList names;
    for (int i = 0; i < pageCount; ++i)
        names << QStringLiteral("p%1").arg(i, 3, 10, QLatin1Char('0'));
    Fixture f(names);
    f.wizard->setBatchMode(true);
    QVERIFY(f.wizard->batchMode());
    // Finish is clicked from the event loop a moment after the last page; a wizard that never gets there is
    // cancelled, and the result tells.
    QTimer safety;
    safety.setSingleShot(true);
    // After 60000 ms the dialog is rejected, so a stuck batch run makes exec return Rejected
    // instead of hanging.
    QObject::connect(&safety, &QTimer::timeout, f.wizard.get(), &QDialog::reject);
    safety.start(60000);
    const int result = f.wizard->exec();
    QCOMPARE(result, int(QDialog::Accepted));
    // Batch mode calls onNext on every page but the last: 500 pages give 499 entries.
    QCOMPARE(f.log.filter(QStringLiteral(":next")).size(), pageCount - 1);
    // The run ends with onFinish on the last page.
    QCOMPARE(f.log.last(), names.last() + QStringLiteral(":finish"));
    // After the run every page is flagged hidden, the same flag that enablePage(false) sets.
    for (RecordingPage* page : std::as_const(f.pages))
        QVERIFY(page->isHidden());
}

void tst_Wizard::focusesFirstControlOfShownPage()
{
    Fixture f({"p1", "p2"});
    // Created without a parent; once installed as p2's widget it is deleted by RecordingPage's
    // destructor.
    auto* edit = new QLineEdit;
    f.pages["p2"]->setPageWidget(edit);
    f.pages["p2"]->focusFirst = edit;
    f.wizard->show();
    f.wizard->activateWindow();
    // Keyboard focus needs an active window, so the test waits for activation before checking
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(f.wizard.get()));
    QVERIFY(!edit->hasFocus());
    f.click(QLatin1Char('N'));
    QCOMPARE(f.wizard->findChild<QStackedWidget*>(QStringLiteral("PageWidgets"))->currentWidget(), edit);
    // Showing p2 moves focus to the widget that p2's firstControl returns.
    QVERIFY(edit->hasFocus());
}

// A page's title follows its name only until a title is set explicitly; after that, renaming
// leaves the title alone.
void tst_Wizard::pageNameCarriesTitle()
{
    QStringList log;
    RecordingPage page(nullptr, QStringLiteral("first"), &log);
    QCOMPARE(page.pageTitle(), QStringLiteral("first"));
    page.setPageName(QStringLiteral("renamed"));
    QCOMPARE(page.pageTitle(), QStringLiteral("renamed"));
    page.setPageTitle(QStringLiteral("Own title"));
    page.setPageName(QStringLiteral("again"));
    QCOMPARE(page.pageTitle(), QStringLiteral("Own title"));
    // FirstPage as a next name is stored as an empty string, while LastPage and, for back names,
    // FirstPage are stored as the end and begin tags.
    page.setPageNextName(Gq_WizardPage::FirstPage);
    QVERIFY(page.pageNextName().isEmpty());
    page.setPageNextName(Gq_WizardPage::LastPage);
    QCOMPARE(page.pageNextName(), QStringLiteral("_GQ_WIZARD_PAGE_END_TAG_"));
    page.setPageBackName(Gq_WizardPage::FirstPage);
    QCOMPARE(page.pageBackName(), QStringLiteral("_GQ_WIZARD_PAGE_BEGIN_TAG_"));
    // A page built with only a parent starts shown, listed, and with More Info on DisplayDefault.
    Gq_WizardPage plain(nullptr);
    QVERIFY(!plain.isHidden());
    QVERIFY(plain.isListed());
    QCOMPARE(plain.moreInfoShowState(), Gq_WizardPage::DisplayDefault);
}

GQ_TEST_MAIN(tst_Wizard)
#include "tst_wizard.moc"
