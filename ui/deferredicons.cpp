#include "ui/deferredicons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace dalvino {

namespace {

// Stands for the icon that `make` gives, made the first time it is drawn
// or measured; every copy shares the one icon.
class DeferredIconEngine final : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make)
        : made_(std::make_shared<Made>(Made{std::move(make), std::nullopt}))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    struct Made {
        std::function<QIcon()> make;
        std::optional<QIcon> icon;
    };

    const QIcon &icon()
    {
        if (!made_->icon)
            made_->icon = made_->make();
        return *made_->icon;
    }

    std::shared_ptr<Made> made_;
};

} // namespace

QIcon DeferredIconsStyle::standardIcon(StandardPixmap which, const QStyleOption *option,
                                       const QWidget *widget) const
{
    const bool barArrow = which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton;
    // An option lives no longer than the call; an icon asked for with one is made now.
    if (!barArrow || option)
        return QProxyStyle::standardIcon(which, option, widget);
    // Either may be gone by the time the icon is drawn.
    const QPointer<DeferredIconsStyle> style(const_cast<DeferredIconsStyle *>(this));
    const QPointer<QWidget> owner(const_cast<QWidget *>(widget));
    return QIcon(new DeferredIconEngine([style, owner, which] {
        const QStyle *maker = style ? static_cast<const QStyle *>(style->baseStyle()) : QApplication::style();
        return maker->standardIcon(which, nullptr, owner);
    }));
}

} // namespace dalvino
