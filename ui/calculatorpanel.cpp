#include "ui/calculatorpanel.h"

#include "cli/utf16.h"

#include "ui/captionframe.h"
#include "ui/onelinevalidator.h"
#include "ui/plainenter.h"
#include "ui/twips.h"

#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace dalvino {

namespace {

// The client area, 4200 by 4785 twips.
constexpr int kClientWidth = 4200;
constexpr int kClientHeight = 4785;

// Where a font called Courier New is missing, the monospace hint brings a
// metric-compatible one (Liberation Mono on Debian). Full hinting keeps
// whole-pixel advances, so that a caption fills its label as it does with
// Courier New on the screens the layout was drawn for.
QFont CourierNew(qreal pointSize, bool bold)
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

template <typename Widget>
Widget *Place(Widget *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(TwipsToPixels(left, top, width, height, ScreenDpi::Of(widget->screen())));
    return widget;
}

} // namespace

CalculatorPanel::CalculatorPanel(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(TwipsToPixels(kClientWidth, kClientHeight, ScreenDpi::Of(screen())));
    buildControls();
    buildConstantsFrame();
    chainFocusOrder();
    auto *oneLine = new OneLineValidator(this);
    expressionBox->setValidator(oneLine);
    for (int row = 0; row < kConstantRows; ++row) {
        nameBoxes[row]->setValidator(oneLine);
        valueBoxes[row]->setValidator(oneLine);
    }
    connect(calculateButton, &QPushButton::clicked, this, &CalculatorPanel::calculateRequested);
}

void CalculatorPanel::buildControls()
{
    expressionCaption = Place(new QLabel(QStringLiteral("ΠΑΡΑΣΤΑΣΗ"), this), "Label2_0", 1320, 120, 1092, 252);
    expressionCaption->setFont(CourierNew(10.5, true));

    expressionBox = Place(new QLineEdit(this), "ExprText", 240, 360, 3615, 372);
    expressionBox->setFont(CourierNew(12, false));

    calculateButton = Place(new QPushButton(QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"), this), "CmdEvaluate",
                            1200, 840, 1452, 372);
    // Drawn as the window's default button. Focused, it clicks itself on
    // Enter; from every other control Enter reaches keyPressEvent below.
    calculateButton->setDefault(true);

    resultCaption = Place(new QLabel(QStringLiteral("ΑΠΟΤΕΛΕΣΜΑ"), this), "Label2_1", 360, 1440, 1215, 255);

    resultBox = Place(new QLineEdit(this), "txtResult", 293, 1680, 3615, 372);
    // Shown only on a basis other than the default, so that a result is
    // never read on the wrong one; the default layout stays as it was.
    basisLine = Place(new QLabel(this), "lblBasis", 1680, 1440, 2228, 255);
    basisLine->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    basisLine->setTextFormat(Qt::PlainText);
    basisLine->setVisible(false);
    resultBox->setFont(CourierNew(12, false));
    resultBox->setReadOnly(true);
    QPalette resultPalette = resultBox->palette();
    resultPalette.setColor(QPalette::Base, QColor(255, 255, 192));
    resultBox->setPalette(resultPalette);
}

void CalculatorPanel::buildConstantsFrame()
{
    constantsFrame = Place(new CaptionFrame(QStringLiteral(" ΣΤΑΘΕΡΕΣ "), this), "Frame1", 480, 2160, 2892, 2295);
    nameColumnCaption = Place(new QLabel(QStringLiteral("ΟΝΟΜΑΣΙΑ"), constantsFrame), "Label1_0", 240, 240, 852, 252);
    valueColumnCaption = Place(new QLabel(QStringLiteral(" ΤΙΜΗ"), constantsFrame), "Label1_1", 1680, 240, 492, 252);
    for (int row = 0; row < kConstantRows; ++row) {
        const int top = 480 + 360 * row;
        const QByteArray nameName = "NameText_" + QByteArray::number(row);
        const QByteArray valueName = "ValueText_" + QByteArray::number(row);
        nameBoxes[row] = Place(new QLineEdit(constantsFrame), nameName.constData(), 240, top, 852, 285);
        valueBoxes[row] = Place(new QLineEdit(constantsFrame), valueName.constData(), 1200, top, 1572, 285);
        nameBoxes[row]->setAlignment(Qt::AlignCenter);
        valueBoxes[row]->setAlignment(Qt::AlignCenter);
    }
    // The first name box starts with one space, so the first row defines
    // nothing until a name is typed there.
    nameBoxes[0]->setText(QStringLiteral(" "));
}

void CalculatorPanel::chainFocusOrder()
{
    QWidget *previous = expressionBox;
    for (int row = 0; row < kConstantRows; ++row) {
        QWidget::setTabOrder(previous, nameBoxes[row]);
        QWidget::setTabOrder(nameBoxes[row], valueBoxes[row]);
        previous = valueBoxes[row];
    }
    QWidget::setTabOrder(previous, calculateButton);
    QWidget::setTabOrder(calculateButton, resultBox);
}

CalculationRequest CalculatorPanel::request() const
{
    CalculationRequest request;
    request.expressionText = ToStdString(expressionBox->text());
    request.constants = constantRows();
    return request;
}

ConstantRows CalculatorPanel::constantRows() const
{
    ConstantRows rows;
    for (std::size_t row = 0; row < std::size_t(kConstantRows); ++row)
        rows.rows[row] = {ToStdString(nameBoxes[row]->text()), ToStdString(valueBoxes[row]->text())};
    return rows;
}

void CalculatorPanel::setConstantRows(const QList<std::pair<QString, QString>> &rows)
{
    for (int row = 0; row < kConstantRows; ++row) {
        const bool filled = row < rows.size();
        nameBoxes[row]->setText(filled ? rows[row].first : QString());
        valueBoxes[row]->setText(filled ? rows[row].second : QString());
    }
    if (rows.isEmpty())
        nameBoxes[0]->setText(QStringLiteral(" "));
}

void CalculatorPanel::showBasis(const QString &text)
{
    const QString line = text.isEmpty() ? QString() : QStringLiteral("ΒΑΣΗ: ") + text;
    basisLine->setToolTip(line);
    basisLine->setText(basisLine->fontMetrics().elidedText(line, Qt::ElideMiddle, basisLine->width()));
    basisLine->setVisible(!text.isEmpty());
}

void CalculatorPanel::showResult(const QString &text)
{
    resultBox->setText(text);
    // A long result is read from its first digit.
    resultBox->setCursorPosition(0);
}

void CalculatorPanel::focusExpression()
{
    expressionBox->setFocus(Qt::OtherFocusReason);
}

void CalculatorPanel::keyPressEvent(QKeyEvent *event)
{
    if (IsPlainEnter(*event)) {
        calculateButton->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace dalvino
