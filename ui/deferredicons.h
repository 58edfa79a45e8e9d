#pragma once

#include <QProxyStyle>

namespace dalvino {

// The style the desktop chooses, except that the arrows of the buttons a bar
// shows only when its entries do not fit are made when first drawn, not
// when the bar is. The menu bar makes its arrow at once, and making it
// loads and asks every image plugin there is, which the window's start
// would wait for; the main window's entries always fit.
class DeferredIconsStyle final : public QProxyStyle {
    Q_OBJECT
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

} // namespace dalvino
