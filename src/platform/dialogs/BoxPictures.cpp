#include "platform/dialogs/BoxPictures.h"

#include <QFont>
#include <QPainter>

#include <map>

namespace dialogs {
namespace {

struct Look {
    QColor fill;
    QString glyph;
};

Look lookFor(Picture role)
{
    switch (role) {
    case Picture::Message:
        return {QColor(0x1f, 0x6f, 0xc5), QStringLiteral("i")};
    case Picture::Question:
        return {QColor(0x2e, 0x8b, 0x57), QStringLiteral("?")};
    case Picture::Saved:
        return {QColor(0x3c, 0xa0, 0x3c), QString(QChar(0x2713))};
    case Picture::Error:
        return {QColor(0xc6, 0x28, 0x28), QStringLiteral("!")};
    case Picture::Stop:
        return {QColor(0xe0, 0x8a, 0x00), QString(QChar(0x270B))};
    case Picture::None:
        break;
    }
    return {};
}

QPixmap draw(Picture role)
{
    const Look look = lookFor(role);
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(look.fill.darker(130));
    painter.setBrush(look.fill);
    if (role == Picture::Stop) {
        const QPointF octagon[8] = {{10, 1}, {22, 1}, {31, 10}, {31, 22}, {22, 31}, {10, 31}, {1, 22}, {1, 10}};
        painter.drawPolygon(octagon, 8);
    } else {
        painter.drawEllipse(QRectF(1, 1, 30, 30));
    }
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(20);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, look.glyph);
    return pixmap;
}

}  // namespace

QPixmap boxPicture(Picture role)
{
    if (role == Picture::None)
        return {};
    static std::map<Picture, QPixmap> pictures;
    auto found = pictures.find(role);
    if (found == pictures.end())
        found = pictures.emplace(role, draw(role)).first;
    return found->second;
}

}  // namespace dialogs
