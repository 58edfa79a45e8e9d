/*
 * Exercises the help pages that the main window's menu opens: where they stand, their size, how
 * long they live and what text they hold. Every test starts with a new, visible main window,
 * triggers a menu action and then asks the window's help pages for the page of that topic.
 * Expected places are worked out from the main window's frame, and hold only while the page fits
 * on the screen beside it. The rectangle arithmetic for a page that does not fit is also tested by
 * itself, on plain numbers.
 */
#include "ui/frmdalvino.h"
#include "ui/help/helppage.h"
#include "ui/keptinside.h"
#include "ui/mainmenu.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <memory>
#include <optional>

using namespace dalvino;

// Lets the topic travel through the test's data table, whose cells are stored as QVariant.
Q_DECLARE_METATYPE(dalvino::HelpTopic)

class HelpPagesTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test and every data row, so no row inherits a moved window or an open
    // page.
    void init();
    void cleanup();

    void each_page_is_an_unowned_resizable_window_of_its_own_size_data();
    void each_page_is_an_unowned_resizable_window_of_its_own_size();
    void choosing_an_item_again_keeps_one_window_and_places_it_beside_the_moved_main_window_data();
    void choosing_an_item_again_keeps_one_window_and_places_it_beside_the_moved_main_window();
    void a_closed_page_comes_back_afresh_at_the_same_place();
    void all_three_pages_can_be_open_at_once_on_one_spot();
    void pages_are_greek_rich_text_with_real_subscripts_data();
    void pages_are_greek_rich_text_with_real_subscripts();
    void a_page_near_the_right_edge_of_the_screen_is_moved_onto_it();
    void a_new_page_is_already_beside_the_main_window_when_it_is_first_shown();
    void a_window_is_kept_inside_the_area_moved_the_least_and_shrunk_only_when_larger_data();
    void a_window_is_kept_inside_the_area_moved_the_least_and_shrunk_only_when_larger();

private:
    QAction *item(HelpTopic topic) const;
    void checkBeside(const QWidget *page) const;

    std::unique_ptr<frmdalvino> window_;
};

// The wait for exposure matters because the tests compare frame geometry, which is settled only
// once the window is really on the screen.
void HelpPagesTest::init()
{
    window_ = std::make_unique<frmdalvino>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

// Runs after a failed test as well, so the next row does not find two main windows.
void HelpPagesTest::cleanup()
{
    window_.reset();
}

QAction *HelpPagesTest::item(HelpTopic topic) const
{
    switch (topic) {
    case HelpTopic::Instructions:
        return window_->menu()->instructionsPage;
    case HelpTopic::Annuities:
        return window_->menu()->annuitiesPage;
    case HelpTopic::Tools:
        return window_->menu()->toolsPage;
    // The last topic leaves the switch for the return below. There is no default, so a compiler
    // can warn when a new topic has no case here.
    case HelpTopic::General:
        break;
    }
    return window_->menu()->generalPage;
}

// The page's frame starts on the first column past the main window's frame: with left 100 and
// width 300 that is 400, whereas QRect's right() would give 399. A failed comparison returns only
// from this helper; the calling test is marked failed but runs on.
void HelpPagesTest::checkBeside(const QWidget *page) const
{
    const QRect main = window_->frameGeometry();
    QCOMPARE(page->frameGeometry().topLeft(), QPoint(main.left() + main.width(), main.top()));
}

// The sizes are in pixels at 15 twips each: 5940 x 7050 twips give 396 x 470, and 8385 twips give
// 559.
void HelpPagesTest::each_page_is_an_unowned_resizable_window_of_its_own_size_data()
{
    QTest::addColumn<HelpTopic>("topic");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPalette::ColorRole>("background");
    // Client areas of 5940 x 7050, 5820 x 8385 and 5925 x 6345 twips.
    QTest::newRow("instructions") << HelpTopic::Instructions << "frmodigies" << "ΟΔΗΓΙΕΣ" << QSize(396, 470)
                                  << QPalette::Button;
    // The escape in the caption is a Latin E, which looks the same as the Greek letter but
    // compares as different. Typing the word afresh in Greek would break the comparison. This page
    // also takes its background from another palette role than the others.
    QTest::newRow("annuities") << HelpTopic::Annuities << "frmranta" << "ΡΑΝΤ\u0045Σ" << QSize(388, 559)
                               << QPalette::HighlightedText;
    QTest::newRow("general") << HelpTopic::General << "frmgenika" << "ΓΕΝΙΚΑ" << QSize(395, 423)
                             << QPalette::Button;
    // 5925 x 8385 twips.
    QTest::newRow("tools") << HelpTopic::Tools << "frmergaleia" << "ΕΡΓΑΛΕΙΑ" << QSize(395, 559)
                           << QPalette::Button;
}

void HelpPagesTest::each_page_is_an_unowned_resizable_window_of_its_own_size()
{
    QFETCH(HelpTopic, topic);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(QPalette::ColorRole, background);
    item(topic)->trigger();
    QWidget *page = window_->helpPages().page(topic);
    // The page must exist as soon as the trigger returns; only its exposure is waited for.
    QVERIFY(page);
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QCOMPARE(page->objectName(), name);
    QCOMPARE(page->windowTitle(), caption);
    QVERIFY(page->isWindow());
    // Without a parent the page is a window of its own, which the main window neither covers nor
    // holds in front of itself.
    QCOMPARE(page->parentWidget(), nullptr);
    QVERIFY(!page->isModal());
    QCOMPARE(page->size(), client);
    // Equal minimum and maximum sizes would fix the window's size. The resize that follows checks
    // that it really takes a new one.
    QVERIFY(page->minimumSize() != page->maximumSize());
    page->resize(client + QSize(40, 30));
    QCOMPARE(page->size(), client + QSize(40, 30));
    auto *browser = page->findChild<QTextBrowser *>();
    QVERIFY(browser);
    // The text area is painted with the browser's Base colour, so that is where the page's
    // background has to arrive.
    QCOMPARE(browser->palette().color(QPalette::Base), page->palette().color(background));
    // The main window stays usable while the page is open.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(window_->isEnabled());
}

void HelpPagesTest::choosing_an_item_again_keeps_one_window_and_places_it_beside_the_moved_main_window_data()
{
    QTest::addColumn<HelpTopic>("topic");
    QTest::newRow("instructions") << HelpTopic::Instructions;
    QTest::newRow("annuities") << HelpTopic::Annuities;
    QTest::newRow("general") << HelpTopic::General;
    QTest::newRow("tools") << HelpTopic::Tools;
}

void HelpPagesTest::choosing_an_item_again_keeps_one_window_and_places_it_beside_the_moved_main_window()
{
    QFETCH(HelpTopic, topic);
    item(topic)->trigger();
    // The pointer turns null if the page is destroyed, so replacing the window by a new one would
    // fail the comparison with page() later on.
    QPointer<QWidget> first = window_->helpPages().page(topic);
    QVERIFY(first);
    checkBeside(first);

    // The page does not follow the main window by itself (moved where the
    // page still fits on the screen beside it)...
    window_->move(window_->pos() + QPoint(-40, 30));
    const QPoint before = first->frameGeometry().topLeft();
    // Gives a move that was only queued the chance to happen before the place is compared again.
    QCoreApplication::processEvents();
    QCOMPARE(first->frameGeometry().topLeft(), before);
    // A size other than the initial one, so that choosing the item again would show up if it reset
    // the page.
    first->resize(first->size() + QSize(10, 20));
    const QSize resized = first->size();

    // ...only when its item is chosen again, and it keeps its size.
    item(topic)->trigger();
    QCOMPARE(window_->helpPages().page(topic), first.data());
    checkBeside(first);
    QCOMPARE(first->size(), resized);
    // The list of top-level widgets includes hidden ones, so a leftover second window is counted
    // even if it cannot be seen.
    int sameName = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        sameName += widget->objectName() == first->objectName() ? 1 : 0;
    QCOMPARE(sameName, 1);
}

// Closing destroys the page, so neither its window nor the size the user gave it comes back.
void HelpPagesTest::a_closed_page_comes_back_afresh_at_the_same_place()
{
    item(HelpTopic::Annuities)->trigger();
    QPointer<QWidget> page = window_->helpPages().page(HelpTopic::Annuities);
    QVERIFY(page);
    page->resize(500, 200);
    QVERIFY(page->close());
    // The page is deleted some time after the close, so the test keeps processing events until the
    // pointer turns null.
    QTRY_VERIFY(!page);
    QCOMPARE(window_->helpPages().page(HelpTopic::Annuities), nullptr);

    item(HelpTopic::Annuities)->trigger();
    QWidget *again = window_->helpPages().page(HelpTopic::Annuities);
    QVERIFY(again && again->isVisible());
    checkBeside(again);
    // The initial size again, not the 500 x 200 the closed page had.
    QCOMPARE(again->size(), QSize(388, 559));
}

// All the pages are opened first and checked afterwards, so a later page that closed or moved an
// earlier one would be caught. They share one spot because the main window does not move in
// between.
void HelpPagesTest::all_three_pages_can_be_open_at_once_on_one_spot()
{
    for (HelpTopic topic : {HelpTopic::Instructions, HelpTopic::Annuities, HelpTopic::General})
        item(topic)->trigger();
    for (HelpTopic topic : {HelpTopic::Instructions, HelpTopic::Annuities, HelpTopic::General}) {
        QWidget *page = window_->helpPages().page(topic);
        QVERIFY(page && page->isVisible());
        checkBeside(page);
    }
}

// The phrases must match the pages letter for letter, Greek and Latin look-alikes included. The
// doubled backslash is C++ spelling for a single one on the page.
void HelpPagesTest::pages_are_greek_rich_text_with_real_subscripts_data()
{
    QTest::addColumn<HelpTopic>("topic");
    QTest::addColumn<QStringList>("phrases");
    QTest::newRow("instructions") << HelpTopic::Instructions
                                  << QStringList{"1000*D(13)/D(10)", "2000*(M(23)-M(45))/D(23)", "3*(8+5)",
                                                 "10*1,1", "10*1.1", "ΠΡΟΣΟΧΗ", "λατινικά"};
    QTest::newRow("annuities") << HelpTopic::Annuities
                               << QStringList{"a(x:y:n)", "a(x:y:)", "Ax(11)", "Ax1n(x:n)", "Axn1(x:n)",
                                              "Axn(x:n)", "ράντας"};
    QTest::newRow("general") << HelpTopic::General
                             << QStringList{"4,25", "PM 60/64", "factorial(x)", "5\\3", "5%3",
                                            "Ασφαλιστικών Μαθηματικών"};
    QTest::newRow("tools") << HelpTopic::Tools
                           << QStringList{"ΙΣΤΟΡΙΚΟ…", "Ctrl+H", "ΚΑΘΑΡΙΣΜΟΣ", "1000", "ΠΙΝΑΚΑΣ ΤΙΜΩΝ…",
                                          "Ctrl+T", "a(x:10)", "Ctrl+C", "ΑΠΟΘΗΚΕΥΣΗ…", "Shift+Enter",
                                          "ΜΕ ΤΙΣ ΣΤΑΘΕΡΕΣ", "ΕΙΚΟΝΑ…", "ΛΟΓΑΡΙΘΜΙΚΗ ΚΛΙΜΑΚΑ", "ΑΡΧΙΚΗ ΚΛΙΜΑΚΑ",
                                          "Ctrl+W", "--eval", "--const",
                                          "--round3", "--marks", "--table", "--from", "--to", "--step",
                                          "--batch", "--help", "--version", "2,01582043986464E-02*1000",
                                          "1E+15+1", "k1E-2", "(1)E-2"};
}

void HelpPagesTest::pages_are_greek_rich_text_with_real_subscripts()
{
    QFETCH(HelpTopic, topic);
    QFETCH(QStringList, phrases);
    item(topic)->trigger();
    auto *browser = window_->helpPages().page(topic)->findChild<QTextBrowser *>();
    QVERIFY(browser);
    const QTextDocument *document = browser->document();
    // A no-break space on the page counts as an ordinary one, so the phrases can be written with
    // plain spaces.
    const QString text = document->toPlainText().replace(QChar::Nbsp, u' ');
    for (const QString &phrase : phrases)
        QVERIFY2(text.contains(phrase), qPrintable(phrase));
    // No contact address on any page.
    QVERIFY(!text.contains(u'@'));

    // Plain text cannot show subscripts, so the document is walked block by block and fragment by
    // fragment. A fragment is a run of text in one format, so a subscript of several characters in
    // one format counts once.
    int subscripts = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            subscripts += format.verticalAlignment() == QTextCharFormat::AlignSubScript ? 1 : 0;
        }
    }
    // A lower limit and not an exact number, so the text can be edited without touching the test.
    QVERIFY(subscripts >= 3);
}

// Offscreen a page moved just after it is shown ends at the same place, but
// on a desktop it would first appear elsewhere and then jump.
void HelpPagesTest::a_new_page_is_already_beside_the_main_window_when_it_is_first_shown()
{
    // Notes where a help page stands at the moment of its first show event, before any later move
    // could correct it.
    class FirstShow final : public QObject {
    public:
        std::optional<QPoint> at;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // Installed on the application, the filter sees the events of all its widgets; the
            // cast lets only help pages through, and the empty optional only the first show.
            if (event->type() == QEvent::Show && !at && qobject_cast<HelpPage *>(watched))
                at = static_cast<QWidget *>(watched)->pos();
            // Lets the event go on to its widget; returning true would swallow it.
            return false;
        }
    } firstShow;
    qApp->installEventFilter(&firstShow);
    // Moves the main window off its starting place, so that a page placed from an outdated
    // position cannot pass by chance.
    window_->move(window_->pos() + QPoint(37, 23));
    item(HelpTopic::General)->trigger();
    // The filter is a local object, so it is taken off as soon as the show event has come. That
    // happens inside the trigger, with no wait.
    qApp->removeEventFilter(&firstShow);
    // An empty value means that no page was shown during the trigger, and the dereference below
    // needs one.
    QVERIFY(firstShow.at);
    const QRect main = window_->frameGeometry();
    QCOMPARE(*firstShow.at, QPoint(main.left() + main.width(), main.top()));
}

// Beside the main window there is room for only about 100 pixels, and the page needs 395 and its
// frame. It is moved left until the right edges meet, over the main window, with its top and size
// unchanged.
void HelpPagesTest::a_page_near_the_right_edge_of_the_screen_is_moved_onto_it()
{
    const QRect screen = window_->screen()->availableGeometry();
    window_->move(screen.right() - window_->frameGeometry().width() - 100, window_->y());
    item(HelpTopic::General)->trigger();
    QWidget *page = window_->helpPages().page(HelpTopic::General);
    QVERIFY(page);
    const QRect frame = page->frameGeometry();
    QVERIFY(screen.contains(frame));
    QCOMPARE(frame.right(), screen.right());
    QCOMPARE(frame.top(), window_->frameGeometry().top());
    QCOMPARE(page->size(), QSize(395, 423));
}

// Each row gives a window frame, the area it must stay in and the frame expected back. Height and
// width are cut only to the area's own, and a frame already inside is returned as it is.
void HelpPagesTest::a_window_is_kept_inside_the_area_moved_the_least_and_shrunk_only_when_larger_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("kept");
    const QRect area(0, 0, 640, 512);
    QTest::newRow("inside") << QRect(300, 20, 300, 400) << area << QRect(300, 20, 300, 400);
    // The edges belong to the area, so a frame that fills it exactly is neither moved nor shrunk.
    QTest::newRow("touching the edges") << QRect(0, 0, 640, 512) << area << QRect(0, 0, 640, 512);
    // The frame would end at 742, past 640, so its left edge goes to 640 - 396 = 244. The top
    // stays at 20.
    QTest::newRow("past the right edge") << QRect(346, 20, 396, 470) << area << QRect(244, 20, 396, 470);
    // Both directions are corrected independently: 640 - 396 = 244 across and 512 - 470 = 42 down.
    QTest::newRow("past the right and bottom edges")
        << QRect(346, 100, 396, 470) << area << QRect(244, 42, 396, 470);
    // The height of 559 is cut to 512, which forces the top to 0. The width fits, so it is kept
    // and the frame only moves to 640 - 388 = 252.
    QTest::newRow("taller than the area") << QRect(346, 20, 388, 559) << area << QRect(252, 0, 388, 512);
    QTest::newRow("larger both ways") << QRect(50, 50, 800, 600) << area << QRect(0, 0, 640, 512);
    QTest::newRow("past the left and top edges") << QRect(-30, -10, 100, 100) << area << QRect(0, 0, 100, 100);
    // The area starts at 24 and ends at 800 across, so the top moves down from 0 to 24 and the
    // left edge back to 800 - 200 = 600.
    QTest::newRow("area not at the origin, below a panel")
        << QRect(700, 0, 200, 200) << QRect(0, 24, 800, 576) << QRect(600, 24, 200, 200);
    // The area reaches from 1280 to 2080, so the left edge goes to 2080 - 300 = 1780. Treating the
    // width of 800 as the right edge would throw the window onto the first screen.
    QTest::newRow("second screen to the right")
        << QRect(1900, 300, 300, 300) << QRect(1280, 0, 800, 600) << QRect(1780, 300, 300, 300);
}

void HelpPagesTest::a_window_is_kept_inside_the_area_moved_the_least_and_shrunk_only_when_larger()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QRect, kept);
    QCOMPARE(KeptInside(frame, area), kept);
}

QTEST_MAIN(HelpPagesTest)
#include "helppages_test.moc"
