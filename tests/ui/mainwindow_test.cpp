#include "ui/calculatorpanel.h"
#include "ui/filelog.h"
#include "ui/frmdalvino.h"
#include "ui/mainmenu.h"
#include "ui/twips.h"
#include "ui/uitesthelpers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace dalvino;
using dalvino::test::MessageBoxWatcher;
using dalvino::test::ScratchWorkingDirectory;

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void controls_carry_their_names_and_captions_data();
    void controls_carry_their_names_and_captions();
    void window_has_its_title_and_a_fixed_size_without_minimize_or_maximize();
    void twips_become_pixels_at_the_screen_density_data();
    void twips_become_pixels_at_the_screen_density();
    void client_area_and_controls_lie_where_the_twips_put_them_at_96_dpi_data();
    void client_area_and_controls_lie_where_the_twips_put_them_at_96_dpi();
    void fonts_name_courier_new_with_a_monospace_fallback_data();
    void fonts_name_courier_new_with_a_monospace_fallback();
    void result_box_is_light_yellow_read_only_and_copyable();
    void starts_with_one_space_in_the_first_name_focus_in_the_expression_and_marks_on_full_and_closed();
    void tab_walks_the_controls_row_by_row_then_button_then_result();
    void enter_in_any_control_runs_one_calculation_data();
    void enter_in_any_control_runs_one_calculation();
    void calculation_uses_the_constants_table();
    void failure_beeps_into_a_plain_modal_box_and_empties_the_result();
    void menu_bar_holds_three_menus_and_the_end_command_data();
    void menu_bar_holds_three_menus_and_the_end_command();
    void rounding_marks_follow_the_round_mode_and_apply_from_the_next_calculation();
    void logging_menu_writes_the_worked_example_and_closes_the_file();
    void logging_that_cannot_open_reports_and_returns_the_marks_to_closed();
    void a_record_that_cannot_be_written_fails_the_request_and_logging_stays_on();
    void ending_closes_the_log_and_every_window_data();
    void ending_closes_the_log_and_every_window();
    void end_command_is_reached_from_the_keyboard_through_the_menu_bar();

private:
    template <typename T = QWidget>
    T *control(const char *name) const
    {
        return window_->findChild<T *>(QString::fromLatin1(name));
    }
    QString result() const { return control<QLineEdit>("txtResult")->text(); }
    void type(const char *name, const QString &text);

    std::unique_ptr<frmdalvino> window_;
};

void MainWindowTest::init()
{
    window_ = std::make_unique<frmdalvino>();
    // Numbers read and shown with the full stop, whatever the machine's locale.
    window_->calculator().setRegionalMarks(RegionalMarks::English());
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void MainWindowTest::cleanup()
{
    window_.reset();
}

void MainWindowTest::type(const char *name, const QString &text)
{
    auto *box = control<QLineEdit>(name);
    QVERIFY2(box, name);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

void MainWindowTest::controls_carry_their_names_and_captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Label2_0") << "Label2_0" << "QLabel" << "ΠΑΡΑΣΤΑΣΗ";
    QTest::newRow("ExprText") << "ExprText" << "QLineEdit" << "";
    QTest::newRow("CmdEvaluate") << "CmdEvaluate" << "QPushButton" << "ΥΠΟΛΟΓΙΣΜΟΣ";
    QTest::newRow("Label2_1") << "Label2_1" << "QLabel" << "ΑΠΟΤΕΛΕΣΜΑ";
    QTest::newRow("txtResult") << "txtResult" << "QLineEdit" << "";
    QTest::newRow("Frame1") << "Frame1" << "QGroupBox" << " ΣΤΑΘΕΡΕΣ ";
    QTest::newRow("Label1_0") << "Label1_0" << "QLabel" << "ΟΝΟΜΑΣΙΑ";
    QTest::newRow("Label1_1") << "Label1_1" << "QLabel" << " ΤΙΜΗ";
    for (int row = 0; row < kConstantRows; ++row) {
        const QString name = QStringLiteral("NameText_%1").arg(row);
        const QString value = QStringLiteral("ValueText_%1").arg(row);
        QTest::newRow(qPrintable(name)) << name << "QLineEdit" << (row == 0 ? " " : "");
        QTest::newRow(qPrintable(value)) << value << "QLineEdit" << "";
    }
}

void MainWindowTest::controls_carry_their_names_and_captions()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, caption);
    const QList<QWidget *> found = window_->findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    QWidget *widget = found.first();
    QVERIFY(widget->inherits(className.toLatin1().constData()));
    QString shown;
    if (auto *label = qobject_cast<QLabel *>(widget))
        shown = label->text();
    else if (auto *button = qobject_cast<QPushButton *>(widget))
        shown = button->text();
    else if (auto *frame = qobject_cast<QGroupBox *>(widget))
        shown = frame->title();
    else if (auto *box = qobject_cast<QLineEdit *>(widget))
        shown = box->text();
    QCOMPARE(shown, caption);
    const bool inFrame = name.startsWith(u"Label1") || name.contains(u"Text_");
    QCOMPARE(widget->parentWidget()->objectName(), inFrame ? QStringLiteral("Frame1") : QString());
    if (name.contains(u"Text_"))
        QCOMPARE(qobject_cast<QLineEdit *>(widget)->alignment(), Qt::AlignCenter);
}

void MainWindowTest::window_has_its_title_and_a_fixed_size_without_minimize_or_maximize()
{
    QCOMPARE(window_->objectName(), QStringLiteral("frmdalvino"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("ΝΤΑΛΒΙΝΟ ΑΣΦΑΛΙΣΤΙΚΩΝ"));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    const QSize before = window_->size();
    window_->resize(before + QSize(100, 100));
    QCOMPARE(window_->size(), before);
}

void MainWindowTest::twips_become_pixels_at_the_screen_density_data()
{
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<QRect>("client");
    QTest::newRow("96 dpi") << 96.0 << QRect(66, 133, 280, 319);
    QTest::newRow("120 dpi") << 120.0 << QRect(83, 166, 350, 399);
    QTest::newRow("144 dpi") << 144.0 << QRect(99, 200, 420, 479);
}

void MainWindowTest::twips_become_pixels_at_the_screen_density()
{
    QFETCH(qreal, dpi);
    QFETCH(QRect, client);
    QCOMPARE(TwipsToPixels(990, 1995, 4200, 4785, ScreenDpi{dpi, dpi}), client);
}

void MainWindowTest::client_area_and_controls_lie_where_the_twips_put_them_at_96_dpi_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // 15 twips a pixel, each measure rounded to the nearest pixel.
    QTest::newRow("Label2_0") << "Label2_0" << QRect(88, 8, 73, 17);
    QTest::newRow("ExprText") << "ExprText" << QRect(16, 24, 241, 25);
    QTest::newRow("CmdEvaluate") << "CmdEvaluate" << QRect(80, 56, 97, 25);
    QTest::newRow("Label2_1") << "Label2_1" << QRect(24, 96, 81, 17);
    QTest::newRow("txtResult") << "txtResult" << QRect(20, 112, 241, 25);
    QTest::newRow("Frame1") << "Frame1" << QRect(32, 144, 193, 153);
    QTest::newRow("Label1_0") << "Label1_0" << QRect(16, 16, 57, 17);
    QTest::newRow("Label1_1") << "Label1_1" << QRect(112, 16, 33, 17);
    QTest::newRow("NameText_0") << "NameText_0" << QRect(16, 32, 57, 19);
    QTest::newRow("ValueText_0") << "ValueText_0" << QRect(80, 32, 105, 19);
    QTest::newRow("NameText_4") << "NameText_4" << QRect(16, 128, 57, 19);
    QTest::newRow("ValueText_4") << "ValueText_4" << QRect(80, 128, 105, 19);
}

void MainWindowTest::client_area_and_controls_lie_where_the_twips_put_them_at_96_dpi()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QScreen *screen = window_->screen();
    QCOMPARE(screen->logicalDotsPerInchX(), 96.0);
    QCOMPARE(screen->logicalDotsPerInchY(), 96.0);

    QWidget *client = window_->centralWidget();
    QCOMPARE(client->size(), QSize(280, 319));
    QCOMPARE(client->mapToGlobal(QPoint(0, 0)), QPoint(66, 133));
    QVERIFY(window_->menuBar()->geometry().bottom() < client->y());

    QWidget *widget = window_->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), pixels);
}

void MainWindowTest::fonts_name_courier_new_with_a_monospace_fallback_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Label2_0") << "Label2_0" << 10.5 << true;
    QTest::newRow("ExprText") << "ExprText" << 12.0 << false;
    QTest::newRow("txtResult") << "txtResult" << 12.0 << false;
}

void MainWindowTest::fonts_name_courier_new_with_a_monospace_fallback()
{
    QFETCH(QString, name);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    const QFont font = window_->findChild<QWidget *>(name)->font();
    QCOMPARE(font.family(), QStringLiteral("Courier New"));
    QCOMPARE(font.styleHint(), QFont::Monospace);
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
    QVERIFY(QFontInfo(font).fixedPitch());
}

void MainWindowTest::result_box_is_light_yellow_read_only_and_copyable()
{
    auto *box = control<QLineEdit>("txtResult");
    QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 255, 192));
    QVERIFY(box->isReadOnly());
    box->setText(QStringLiteral("19.3196"));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("77"));
    QCOMPARE(box->text(), QStringLiteral("19.3196"));
    box->selectAll();
    QCOMPARE(box->selectedText(), QStringLiteral("19.3196"));
    box->copy();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("19.3196"));
}

void MainWindowTest::starts_with_one_space_in_the_first_name_focus_in_the_expression_and_marks_on_full_and_closed()
{
    QCOMPARE(QApplication::focusWidget(), control("ExprText"));
    QCOMPARE(control<QLineEdit>("NameText_0")->text(), QStringLiteral(" "));
    for (const char *name : {"ExprText", "txtResult", "NameText_1", "NameText_4", "ValueText_0", "ValueText_4"})
        QVERIFY2(control<QLineEdit>(name)->text().isEmpty(), name);
    MainMenu *menu = window_->menu();
    QVERIFY(menu->anotou3->isChecked());
    QVERIFY(!menu->tria->isChecked());
    QVERIFY(menu->mnkleisimo->isChecked());
    QVERIFY(!menu->mnanoigma->isChecked());
    QCOMPARE(window_->calculator().roundMode(), RoundMode::Full);
    QVERIFY(!window_->calculator().LogOpen());
}

void MainWindowTest::tab_walks_the_controls_row_by_row_then_button_then_result()
{
    const QStringList expected{
        "NameText_0", "ValueText_0", "NameText_1", "ValueText_1", "NameText_2", "ValueText_2",
        "NameText_3", "ValueText_3", "NameText_4", "ValueText_4", "CmdEvaluate", "txtResult", "ExprText"};
    QStringList walked;
    for (qsizetype step = 0; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, expected);
}

void MainWindowTest::enter_in_any_control_runs_one_calculation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QStringList names{"ExprText", "CmdEvaluate", "txtResult"};
    for (int row = 0; row < kConstantRows; ++row)
        names << QStringLiteral("NameText_%1").arg(row) << QStringLiteral("ValueText_%1").arg(row);
    for (const QString &name : names) {
        QTest::newRow(qPrintable(name + " Return")) << name << int(Qt::Key_Return);
        QTest::newRow(qPrintable(name + " keypad Enter")) << name << int(Qt::Key_Enter);
    }
}

void MainWindowTest::enter_in_any_control_runs_one_calculation()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    type("ExprText", QStringLiteral("2+3"));
    QSignalSpy requests(window_->panel(), &CalculatorPanel::calculateRequested);
    QWidget *widget = window_->findChild<QWidget *>(name);
    widget->setFocus();
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(widget, Qt::Key(key), modifiers);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(result(), QStringLiteral("5"));
}

void MainWindowTest::calculation_uses_the_constants_table()
{
    type("ExprText", QStringLiteral("k*2+m"));
    type("NameText_1", QStringLiteral(" k "));
    type("ValueText_1", QStringLiteral("4"));
    type("NameText_4", QStringLiteral("M"));
    type("ValueText_4", QStringLiteral("0.5"));
    QTest::mouseClick(control("CmdEvaluate"), Qt::LeftButton);
    QCOMPARE(result(), QStringLiteral("8.5"));
}

void MainWindowTest::failure_beeps_into_a_plain_modal_box_and_empties_the_result()
{
    type("ExprText", QStringLiteral("2+3"));
    QTest::keyClick(control("ExprText"), Qt::Key_Return);
    QCOMPARE(result(), QStringLiteral("5"));

    // A description that quotes markup must be shown as the characters typed.
    const QString expression = QStringLiteral("<b>x");
    type("ExprText", expression);
    Calculator reference;
    reference.setRegionalMarks(RegionalMarks::English());
    CalculationRequest request = window_->panel()->request();
    const CalculationOutcome expected = reference.Calculate(request);
    QVERIFY(expected.failed);
    QVERIFY(expected.errorDescription.contains(u"<b>x"));

    MessageBoxWatcher boxes;
    QTest::keyClick(control("ExprText"), Qt::Key_Return);
    QCOMPARE(boxes.shown().size(), 1);
    const MessageBoxWatcher::Shown &box = boxes.shown().first();
    QCOMPARE(box.title, QStringLiteral("dalvino"));
    QCOMPARE(box.text, expected.errorDescription);
    QCOMPARE(box.textFormat, Qt::PlainText);
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.buttonCount, 1);
    QVERIFY(box.modal);
    QCOMPARE(result(), QString());
}

void MainWindowTest::menu_bar_holds_three_menus_and_the_end_command_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("help") << "help" << "ΒΟΗΘΕΙΑ" << QStringList{"odigies", "ranta", "genika"}
                          << QStringList{"ΟΔΗΓΙΕΣ", "ΡΑΝΤΕΣ", "ΓΕΝΙΚΑ"};
    QTest::newRow("prosegisi") << "prosegisi" << "ΠΡΟΣΕΓΓΙΣΗ" << QStringList{"tria", "anotou3"}
                               << QStringList{"ΜΕΧΡΙ 3 ΨΗΦΙΑ", "ΑΝΩ ΤΩΝ 3 ΨΗΦΙΩΝ"};
    QTest::newRow("mnkatagrafi") << "mnkatagrafi" << "ΚΑΤΑΓΡΑΦΗ" << QStringList{"mnanoigma", "mnkleisimo"}
                                 << QStringList{"ΑΡΧΕΙΟ ΑΝΟΙΚΤΟ (katagrafi.txt)", "ΑΡΧΕΙΟ ΚΛΕΙΣΤΟ"};
    QTest::newRow("telos") << "telos" << "ΤΕΛΟΣ" << QStringList{} << QStringList{};
}

void MainWindowTest::menu_bar_holds_three_menus_and_the_end_command()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QStringList, items);
    QFETCH(QStringList, captions);
    const QList<QAction *> bar = window_->menuBar()->actions();
    QCOMPARE(bar.size(), 4);
    const QStringList order{"help", "prosegisi", "mnkatagrafi", "telos"};
    QAction *entry = bar.at(order.indexOf(name));
    QCOMPARE(entry->text(), caption);
    if (name == u"telos") {
        QCOMPARE(entry->objectName(), name);
        QCOMPARE(entry->menu(), nullptr);
        QVERIFY(!entry->isCheckable());
        return;
    }
    QMenu *menu = entry->menu();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), name);
    QStringList names;
    QStringList texts;
    for (QAction *item : menu->actions()) {
        names << item->objectName();
        texts << item->text();
        QCOMPARE(item->isCheckable(), name != u"help");
    }
    QCOMPARE(names, items);
    QCOMPARE(texts, captions);
}

void MainWindowTest::rounding_marks_follow_the_round_mode_and_apply_from_the_next_calculation()
{
    MainMenu *menu = window_->menu();
    auto checkMarks = [&](RoundMode mode) {
        QCOMPARE(window_->calculator().roundMode(), mode);
        QCOMPARE(menu->tria->isChecked(), mode == RoundMode::ThreeDecimals);
        QCOMPARE(menu->anotou3->isChecked(), mode == RoundMode::Full);
    };
    type("ExprText", QStringLiteral("2/3"));
    QTest::keyClick(control("ExprText"), Qt::Key_Return);
    QCOMPARE(result(), QStringLiteral("0.666666666666667"));

    menu->tria->trigger();
    checkMarks(RoundMode::ThreeDecimals);
    QCOMPARE(result(), QStringLiteral("0.666666666666667"));
    menu->tria->trigger();
    checkMarks(RoundMode::ThreeDecimals);
    QTest::keyClick(control("ExprText"), Qt::Key_Return);
    QCOMPARE(result(), QStringLiteral("0.667"));

    menu->anotou3->trigger();
    checkMarks(RoundMode::Full);
    menu->anotou3->trigger();
    checkMarks(RoundMode::Full);
    QCOMPARE(result(), QStringLiteral("0.667"));
    QTest::keyClick(control("ExprText"), Qt::Key_Return);
    QCOMPARE(result(), QStringLiteral("0.666666666666667"));
}

void MainWindowTest::logging_menu_writes_the_worked_example_and_closes_the_file()
{
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    MainMenu *menu = window_->menu();
    MessageBoxWatcher boxes;

    type("ExprText", QStringLiteral("7"));
    QTest::keyClick(control("ExprText"), Qt::Key_Return); // logging still off
    QVERIFY(!QFile::exists(cwd.filePath(FileLog::kFileName)));

    menu->mnanoigma->trigger();
    QVERIFY(window_->calculator().LogOpen());
    QVERIFY(menu->mnanoigma->isChecked());
    QVERIFY(!menu->mnkleisimo->isChecked());
    menu->mnanoigma->trigger();
    QVERIFY(menu->mnanoigma->isChecked());

    type("ExprText", QStringLiteral("2+3"));
    QTest::keyClick(control("ExprText"), Qt::Key_Return);
    type("ExprText", QStringLiteral("1/0"));
    QTest::keyClick(control("ExprText"), Qt::Key_Return);
    QCOMPARE(boxes.shown().size(), 1);

    menu->mnkleisimo->trigger();
    QVERIFY(!window_->calculator().LogOpen());
    QVERIFY(menu->mnkleisimo->isChecked());
    QVERIFY(!menu->mnanoigma->isChecked());
    type("ExprText", QStringLiteral("4"));
    QTest::keyClick(control("ExprText"), Qt::Key_Return); // off again

    QCOMPARE(cwd.read(FileLog::kFileName),
             QByteArray::fromHex("22D0C1D1C1D3D4C1D3C7D3203D222C22322B33220D0A")
                 + QByteArray::fromHex("22C1D0CFD4C5CBC5D3CCC1203D222C2235220D0A")
                 + QByteArray::fromHex("22D0C1D1C1D3D4C1D3C7D3203D222C22312F30220D0A"));
}

void MainWindowTest::logging_that_cannot_open_reports_and_returns_the_marks_to_closed()
{
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    QVERIFY(QDir().mkdir(FileLog::kFileName));
    MessageBoxWatcher boxes;
    MainMenu *menu = window_->menu();
    menu->mnanoigma->trigger();
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().title, QStringLiteral("dalvino"));
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Αδυναμία ανοίγματος του αρχείου katagrafi.txt"));
    QCOMPARE(boxes.shown().first().icon, QMessageBox::NoIcon);
    QVERIFY(!window_->calculator().LogOpen());
    QVERIFY(menu->mnkleisimo->isChecked());
    QVERIFY(!menu->mnanoigma->isChecked());

    type("ExprText", QStringLiteral("2+3"));
    QTest::keyClick(control("ExprText"), Qt::Key_Return);
    QCOMPARE(result(), QStringLiteral("5"));
    QCOMPARE(boxes.shown().size(), 1);
}

void MainWindowTest::a_record_that_cannot_be_written_fails_the_request_and_logging_stays_on()
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("this system has no full device");
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), FileLog::kFileName));
    MessageBoxWatcher boxes;
    MainMenu *menu = window_->menu();
    menu->mnanoigma->trigger();
    QVERIFY(window_->calculator().LogOpen());

    type("ExprText", QStringLiteral("2+3"));
    QTest::keyClick(control("ExprText"), Qt::Key_Return);
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().title, QStringLiteral("dalvino"));
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Αδυναμία εγγραφής στο αρχείο katagrafi.txt"));
    QCOMPARE(result(), QString());
    QVERIFY(window_->calculator().LogOpen());
    QVERIFY(menu->mnanoigma->isChecked());
}

void MainWindowTest::ending_closes_the_log_and_every_window_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("ΤΕΛΟΣ chosen") << 0;
    QTest::newRow("ΤΕΛΟΣ clicked on the menu bar") << 1;
    QTest::newRow("closing the window") << 2;
}

void MainWindowTest::ending_closes_the_log_and_every_window()
{
    QFETCH(int, way);
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    MainMenu *menu = window_->menu();
    menu->mnanoigma->trigger();
    type("ExprText", QStringLiteral("2+3"));
    QTest::keyClick(control("ExprText"), Qt::Key_Return);
    menu->odigies->trigger();
    menu->ranta->trigger();
    menu->genika->trigger();
    QList<QPointer<QWidget>> pages;
    for (HelpTopic topic : {HelpTopic::Instructions, HelpTopic::Annuities, HelpTopic::General})
        pages << window_->helpPages().page(topic);
    for (const QPointer<QWidget> &page : pages)
        QVERIFY(page && page->isVisible());

    MessageBoxWatcher boxes;
    if (way == 0) {
        menu->telos->trigger();
    } else if (way == 1) {
        QMenuBar *bar = window_->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->telos).center());
    } else {
        QVERIFY(window_->close());
    }
    QVERIFY(!window_->isVisible());
    QVERIFY(!window_->calculator().LogOpen());
    QVERIFY(boxes.shown().isEmpty());
    for (const QPointer<QWidget> &page : pages)
        QVERIFY(!page || !page->isVisible());
    QCOMPARE(cwd.read(FileLog::kFileName),
             FileLog::EncodeRecord(kExpressionLabel, QStringLiteral("2+3"))
                 + FileLog::EncodeRecord(kResultLabel, QStringLiteral("5")));
}

void MainWindowTest::end_command_is_reached_from_the_keyboard_through_the_menu_bar()
{
    QWidget *expression = control("ExprText");
    // Alt pressed and released alone puts the keyboard on the menu bar.
    QTest::keyPress(expression, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(expression, Qt::Key_Alt);
    QMenuBar *bar = window_->menuBar();
    QCOMPARE(bar->activeAction(), bar->actions().first());
    // Leftwards from the first menu wraps round to the End command.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(bar->activeAction(), window_->menu()->telos);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!window_->isVisible());
}

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
