#include "ui/frmdalvino.h"

#include "calculator/basistext.h"
#include "cli/systemmarks.h"
#include "cli/utf16.h"
#include "ui/basis/basiswindow.h"
#include "ui/calculatorpanel.h"
#include "ui/failurereport.h"
#include "ui/log/brokenpipe.h"
#include "ui/log/logmessages.h"
#include "ui/mainmenu.h"
#include "ui/messages.h"
#include "ui/toolwindows.h"
#include "ui/twips.h"
#include "ui/windowicon.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

namespace dalvino {

namespace {

// The client area's top-left corner on the screen, in twips.
constexpr int kClientLeft = 990;
constexpr int kClientTop = 1995;

// The captions and the menu bar must fit the fixed width of the window
// whatever the desktop's font, so the window brings a small font of its own,
// a shade narrower than Arial like the classic dialog font; "ΟΝΟΜΑΣΙΑ" then
// fits its column head.
QFont WindowFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8);
    font.setStretch(96);
    return font;
}

} // namespace

frmdalvino::frmdalvino(QWidget *parent)
    : QMainWindow(parent)
{
    // The log may lie on a pipe whose reader goes away; that is a failed
    // write to report, not a reason to end.
    IgnoreBrokenPipe();
    setObjectName(QStringLiteral("frmdalvino"));
    setWindowTitle(QStringLiteral("ΝΤΑΛΒΙΝΟ ΑΣΦΑΛΙΣΤΙΚΩΝ"));
    setWindowIcon(WindowIcon());
    // A fixed dialog border: a close box, no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    setFont(WindowFont());
    panel_ = new CalculatorPanel(this);
    setCentralWidget(panel_);
    menu_ = new MainMenu(menuBar());
    tools_ = new ToolWindows(*this, *panel_, *menu_, [this] {
        AgeTableSettings settings;
        settings.rows = panel_->constantRows();
        settings.roundMode = calculator_.roundMode();
        settings.marks = regionalMarks();
        settings.basis = basis_;
        return settings;
    });
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(tools_, &ToolWindows::entryPutBack, this, &frmdalvino::sayWhenBasisDiffers);

    connect(panel_, &CalculatorPanel::calculateRequested, this, &frmdalvino::Calculate);
    connect(menu_->roundToThreeDecimals, &QAction::triggered, this,
            [this] { setRoundMode(RoundMode::ThreeDecimals); });
    connect(menu_->showInFull, &QAction::triggered, this, [this] { setRoundMode(RoundMode::Full); });
    connect(menu_->openLog, &QAction::triggered, this, &frmdalvino::OpenLog);
    connect(menu_->closeLog, &QAction::triggered, this, &frmdalvino::CloseLog);
    connect(menu_->instructionsPage, &QAction::triggered, this,
            [this] { helpPages_.ShowBeside(HelpTopic::Instructions, *this); });
    connect(menu_->annuitiesPage, &QAction::triggered, this,
            [this] { helpPages_.ShowBeside(HelpTopic::Annuities, *this); });
    connect(menu_->generalPage, &QAction::triggered, this,
            [this] { helpPages_.ShowBeside(HelpTopic::General, *this); });
    connect(menu_->toolsPage, &QAction::triggered, this,
            [this] { helpPages_.ShowBeside(HelpTopic::Tools, *this); });
    connect(menu_->chooseBasis, &QAction::triggered, this, &frmdalvino::showBasisWindow);
    connect(menu_->endProgram, &QAction::triggered, this, &QWidget::close);

    placeOnScreen();
    panel_->focusExpression();
}

frmdalvino::~frmdalvino()
{
    calculator_.setLogSink(nullptr);
}

void frmdalvino::placeOnScreen()
{
    layout()->activate();
    const QRect client = TwipsToPixels(kClientLeft, kClientTop, 0, 0, ScreenDpi::Of(screen()));
    // The menu bar lies inside the window above the client area, so the
    // window starts that much higher.
    const QPoint clientOffset = panel_->pos();
    setGeometry(QRect(client.topLeft() - clientOffset, size()));
}

RegionalMarks frmdalvino::regionalMarks() const
{
    return marks_ ? *marks_ : SystemRegionalMarks();
}

void frmdalvino::Calculate()
{
    CalculationRequest request = panel_->request();
    request.marks = regionalMarks();
    request.basis = basis_;
    const CalculationOutcome outcome = calculator_.Calculate(request);
    panel_->showResult(ToQString(outcome.resultText));
    tools_->record(request, outcome);
    if (calculator_.LogOpen() && !log_.isOpen()) {
        // The log's file went away and could not be opened again: the marks
        // show Closed before the user reads why.
        calculator_.setLogSink(nullptr);
        menu_->showLogging(false);
    }
    if (outcome.failed)
        ReportFailure(this, ToQString(outcome.errorDescription));
}

void frmdalvino::setBasis(std::shared_ptr<const Basis> basis)
{
    basis_ = std::move(basis);
    const QString text = basisText();
    panel_->showBasis(text);
    setWindowTitle(text.isEmpty() ? QStringLiteral("ΝΤΑΛΒΙΝΟ ΑΣΦΑΛΙΣΤΙΚΩΝ")
                                  : QStringLiteral("ΝΤΑΛΒΙΝΟ ΑΣΦΑΛΙΣΤΙΚΩΝ — ΒΑΣΗ: ") + text);
}

QString frmdalvino::basisText() const
{
    return basis_->IsDefault() ? QString() : ToQString(BasisText(*basis_, regionalMarks()));
}

void frmdalvino::sayWhenBasisDiffers(const QString &entryBasis)
{
    const QString now = basisText();
    if (entryBasis == now)
        return;
    const QString defaultText = ToQString(BasisText(*DefaultBasis(), regionalMarks()));
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kMessageTitle),
                    messages::BasisDiffers(entryBasis.isEmpty() ? defaultText : entryBasis,
                                           now.isEmpty() ? defaultText : now),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("basisDiffers"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void frmdalvino::showBasisWindow()
{
    // The kept tables are read when first wanted, not at the start.
    if (!basisStoreLoaded_) {
        basisStore_.load();
        basisStoreLoaded_ = true;
    }
    auto *window = new BasisWindow(basisStore_, basis_, regionalMarks(), this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &BasisWindow::basisChosen, this, &frmdalvino::setBasis);
    window->open();
}

void frmdalvino::OpenLog()
{
    menu_->showLogging(true);
    if (calculator_.LogOpen())
        return;
    if (!log_.Open()) {
        // The marks go back first, so that they agree with the log while
        // the user reads why.
        menu_->showLogging(false);
        ReportFailure(this, QString::fromUtf16(messages::kLogOpenFailure));
        return;
    }
    calculator_.setLogSink(&log_);
}

void frmdalvino::CloseLog()
{
    if (calculator_.LogOpen()) {
        calculator_.setLogSink(nullptr);
        log_.Close();
    }
    menu_->showLogging(false);
}

void frmdalvino::setRoundMode(RoundMode mode)
{
    calculator_.setRoundMode(mode);
    menu_->showRounding(mode == RoundMode::ThreeDecimals);
}

void frmdalvino::closeEvent(QCloseEvent *event)
{
    CloseLog();
    helpPages_.CloseAll();
    event->accept();
    QCoreApplication::quit();
}

} // namespace dalvino
