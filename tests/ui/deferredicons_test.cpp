/*
 * Checks that the arrow icons of DeferredIconsStyle match those of the style beneath it, although
 * they are drawn later than they are asked for. CompareIcons does the comparing for icons taken
 * straight from a style, and the last test looks at the arrow in a real menu bar.
 */
#include "ui/deferredicons.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace dalvino;

// The bar arrows made when first drawn are the arrows the style makes at
// once, whichever way the bar runs.
class DeferredIconsTest : public QObject {
    Q_OBJECT
private slots:
    void a_bar_arrow_is_the_style_s_own_data();
    void a_bar_arrow_is_the_style_s_own();
    void the_arrow_outlives_the_style_that_made_it();
    void a_menu_bar_too_narrow_for_its_entries_shows_the_arrow();
};

namespace {

void CompareIcons(const QIcon &deferred, const QIcon &direct)
{
    // Asked before any pixmap is requested, so a deferred icon must answer both questions before
    // its first drawing.
    QCOMPARE(deferred.isNull(), direct.isNull());
    QCOMPARE(deferred.availableSizes(), direct.availableSizes());
    for (const int side : {8, 16, 32})
        QCOMPARE(deferred.pixmap(side).toImage(), direct.pixmap(side).toImage());
}

} // namespace

void DeferredIconsTest::a_bar_arrow_is_the_style_s_own_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("which");
    QTest::newRow("across") << QStyle::SP_ToolBarHorizontalExtensionButton;
    QTest::newRow("down") << QStyle::SP_ToolBarVerticalExtensionButton;
    // Any other icon is the style's, made at once.
    QTest::newRow("another icon") << QStyle::SP_DialogOkButton;
}

void DeferredIconsTest::a_bar_arrow_is_the_style_s_own()
{
    QFETCH(QStyle::StandardPixmap, which);
    DeferredIconsStyle style;
    QWidget bar;
    const QIcon deferred = style.standardIcon(which, nullptr, &bar);
    // Both styles get the same widget, so nothing but the deferral can make the icons differ.
    CompareIcons(deferred, style.baseStyle()->standardIcon(which, nullptr, &bar));
}

void DeferredIconsTest::the_arrow_outlives_the_style_that_made_it()
{
    auto style = std::make_unique<DeferredIconsStyle>();
    const QIcon deferred = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    // No pixmap has been requested yet, so the icon is first drawn after its style has gone.
    style.reset();
    CompareIcons(deferred, QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton));
}

void DeferredIconsTest::a_menu_bar_too_narrow_for_its_entries_shows_the_arrow()
{
    // The application owns this style and keeps it after the test. Slots run in the order
    // declared, so the tests before this one still see the original style.
    QApplication::setStyle(new DeferredIconsStyle);
    QMenuBar bar;
    for (const char *entry : {"ΒΟΗΘΕΙΑ", "ΠΡΟΣΕΓΓΙΣΗ", "ΚΑΤΑΓΡΑΦΗ", "ΤΕΛΟΣ"})
        bar.addMenu(QString::fromUtf8(entry));
    // Far too narrow for four entries, which makes the bar move some behind its extension button.
    bar.resize(60, bar.sizeHint().height());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QToolButton *arrow = bar.findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(arrow);
    QTRY_VERIFY(arrow->isVisible());
    // The cast relies on the style set at the start of this test; its base style gives the arrow
    // made at once.
    const auto *style = static_cast<const QProxyStyle *>(QApplication::style());
    const QIcon direct = style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &bar);
    QCOMPARE(arrow->icon().pixmap(16).toImage(), direct.pixmap(16).toImage());
    // Grabbing paints the button, so the icon also goes through a real paint.
    QVERIFY(!arrow->grab().isNull());
}

QTEST_MAIN(DeferredIconsTest)
#include "deferredicons_test.moc"
