/*
 * Draws and caches the message-box pictures. boxPicture() looks a role up in a map kept for the
 * whole run. On a miss, draw() paints a transparent 32 x 32 pixmap: first a filled outline in the
 * role's colour with a darker 1-pixel edge, then a white mark of lines and dots on top. None gives
 * a null pixmap and never reaches the drawing code.
 */
#include "platform/dialogs/BoxPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <map>

namespace dialogs {
namespace {

// The marks are drawn with lines and dots, never as a font's character: a
// desktop whose fonts lack a character would show an empty box instead.
constexpr double MarkWidth = 3.6;

QColor fillFor(Picture role)
{
    switch (role) {
    case Picture::Message:
        return {0x1f, 0x6f, 0xc5};
    case Picture::Question:
        return {0x2e, 0x8b, 0x57};
    case Picture::Saved:
        return {0x3c, 0xa0, 0x3c};
    case Picture::Error:
        return {0xc6, 0x28, 0x28};
    case Picture::Stop:
        return {0xd0, 0x1c, 0x1c};
    case Picture::None:
        break;
    }
    return {};
}

void drawOutline(QPainter& painter, Picture role)
{
    const QColor fill = fillFor(role);
    painter.setPen(QPen(fill.darker(130), 1));
    painter.setBrush(fill);
    if (role == Picture::Stop) {
        // The corners are cut 9 units in from each side of the 1..31 square, which gives an
        // eight-sided outline.
        const QPointF octagon[8] = {{10, 1}, {22, 1}, {31, 10}, {31, 22}, {22, 31}, {10, 31}, {1, 22}, {1, 10}};
        painter.drawPolygon(octagon, 8);
    } else {
        // Inset by 1 so the 1-pixel edge stays inside the 32 x 32 pixmap.
        painter.drawEllipse(QRectF(1, 1, 30, 30));
    }
}

void dot(QPainter& painter, QPointF centre, double radius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
}

void stroke(QPainter& painter, const QPainterPath& path)
{
    painter.setPen(QPen(Qt::white, MarkWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

QPainterPath line(QPointF from, QPointF to)
{
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

void drawMark(QPainter& painter, Picture role)
{
    switch (role) {
    case Picture::Message:  // "i"
        dot(painter, {16, 8.5}, 2.4);
        stroke(painter, line({16, 14}, {16, 24}));
        break;
    case Picture::Question: {  // "?": a hook round from the left, its stem and dot
        QPainterPath hook;
        // Angles run anticlockwise from three o'clock. Starting at 160 and sweeping -220 goes
        // clockwise over the top and ends at -60, about (18.75, 15.3), low on the right of the 11
        // x 10 oval centred on (16, 11). From there quadTo bends down into the stem, which ends at
        // (16, 19.5).
        hook.arcMoveTo(QRectF(10.5, 6, 11, 10), 160);
        hook.arcTo(QRectF(10.5, 6, 11, 10), 160, -220);
        hook.quadTo(16, 16.5, 16, 19.5);
        stroke(painter, hook);
        dot(painter, {16, 24.5}, 2.2);
        break;
    }
    case Picture::Saved: {  // a tick
        QPainterPath tick({8.5, 16.5});
        tick.lineTo(13.5, 21.5);
        tick.lineTo(23.5, 10.5);
        stroke(painter, tick);
        break;
    }
    case Picture::Error:  // "!"
        stroke(painter, line({16, 7.5}, {16, 18.5}));
        dot(painter, {16, 24}, 2.4);
        break;
    case Picture::Stop:  // a bar across, as a no-entry sign has
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(6.5, 13, 19, 6));
        break;
    case Picture::None:
        break;
    }
}

QPixmap draw(Picture role)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    drawOutline(painter, role);
    drawMark(painter, role);
    return pixmap;
}

}  // namespace

QPixmap boxPicture(Picture role)
{
    if (role == Picture::None)
        return {};
    // Filled lazily with one entry per role drawn, so a role that is never shown is never painted.
    static std::map<Picture, QPixmap> pictures;
    auto found = pictures.find(role);
    if (found == pictures.end())
        found = pictures.emplace(role, draw(role)).first;
    return found->second;
}

}  // namespace dialogs
