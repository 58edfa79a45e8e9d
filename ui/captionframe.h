#pragma once

#include <QGroupBox>
#include <QStyle>

namespace dalvino {

// A frame whose caption sits on its top line, so that controls placed near
// the top of the frame lie below the line, not across it.
class CaptionFrame final : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace dalvino
