/*
 * Draws the graph into memory, as SVG or PNG by the path's suffix, and opens the target only once
 * the bytes are complete. Both formats are painted by the chart's own renderPicture at the size of
 * its viewport; no bytes means failure.
 */
#include "ui/table/chartpicture.h"

#include "ui/table/agechart.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace dalvino {

namespace {

QByteArray Png(AgeChart &chart, const QSize &size)
{
    // At a ratio of 2 an 800 by 600 viewport becomes 1600 by 1200 pixels, still painted in 800 by
    // 600 coordinates.
    const qreal ratio = chart.devicePixelRatioF();
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        chart.renderPicture(painter, QRectF(QPointF(), size));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

QByteArray Svg(AgeChart &chart, const QSize &size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(), size));
    svg.setTitle(chart.title());
    {
        // The generator finishes the document when painting ends, so the painter must be gone
        // before the bytes are returned.
        QPainter painter(&svg);
        chart.renderPicture(painter, QRectF(QPointF(), size));
    }
    return bytes;
}

} // namespace

bool SaveChartPicture(AgeChart &chart, const QString &path)
{
    const QSize size = chart.viewport()->size();
    const QByteArray bytes = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? Svg(chart, size)
                                                                                        : Png(chart, size);
    if (bytes.isEmpty())
        return false;
    QSaveFile file(path);
    // QSaveFile replaces the target only at commit, which a short write never reaches.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace dalvino
