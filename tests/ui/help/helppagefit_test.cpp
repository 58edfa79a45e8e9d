#include "ui/frmdalvino.h"
#include "ui/help/helppage.h"
#include "ui/mainmenu.h"

#include <QAction>
#include <QScreen>
#include <QTest>

#include <memory>

using namespace dalvino;

Q_DECLARE_METATYPE(dalvino::HelpTopic)

// Run on a 1280 x 1024 screen at twice the usual scale (see CMakeLists.txt):
// the main window keeps its place, and the room beside it is too narrow for
// any page and too low for the annuities page.
class HelpPageFitTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { window_.reset(); }

    void a_page_with_no_room_beside_the_main_window_is_kept_on_its_screen_data();
    void a_page_with_no_room_beside_the_main_window_is_kept_on_its_screen();

private:
    std::unique_ptr<frmdalvino> window_;
};

void HelpPageFitTest::init()
{
    window_ = std::make_unique<frmdalvino>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void HelpPageFitTest::a_page_with_no_room_beside_the_main_window_is_kept_on_its_screen_data()
{
    QTest::addColumn<HelpTopic>("topic");
    QTest::addColumn<bool>("tallerThanTheScreen");
    QTest::newRow("instructions") << HelpTopic::Instructions << false;
    QTest::newRow("annuities") << HelpTopic::Annuities << true;
    QTest::newRow("general") << HelpTopic::General << false;
}

void HelpPageFitTest::a_page_with_no_room_beside_the_main_window_is_kept_on_its_screen()
{
    QFETCH(HelpTopic, topic);
    QFETCH(bool, tallerThanTheScreen);
    const QRect screen = window_->screen()->availableGeometry();
    QCOMPARE(screen.size(), QSize(640, 512));
    QAction *items[] = {window_->menu()->instructionsPage, window_->menu()->annuitiesPage,
                        window_->menu()->generalPage};
    items[static_cast<int>(topic)]->trigger();
    QWidget *page = window_->helpPages().page(topic);
    QVERIFY(page);
    QVERIFY(QTest::qWaitForWindowExposed(page));

    const QRect frame = page->frameGeometry();
    QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("page at %1,%2 size %3x%4")
                                                    .arg(frame.x()).arg(frame.y())
                                                    .arg(frame.width()).arg(frame.height())));
    // Moved only as far as needed: onto the screen's right edge, and up
    // only to bring its bottom onto the screen's.
    QCOMPARE(frame.right(), screen.right());
    QVERIFY(frame.top() == window_->frameGeometry().top() || frame.bottom() == screen.bottom());
    QCOMPARE(frame.height() == screen.height(), tallerThanTheScreen);
}

QTEST_MAIN(HelpPageFitTest)
#include "helppagefit_test.moc"
