#include "common/WindowControls.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// What a push button's size hint follows when no style sheet or style of its
// own is in play.
struct ButtonLook {
    QString text;
    QFont font;
    bool autoDefault;
    bool isDefault;
    bool flat;
    bool menu;
    qint64 icon;
    QSize iconSize;
    int dpi;
    bool operator==(const ButtonLook&) const = default;
};

size_t qHash(const ButtonLook& look, size_t seed = 0)
{
    return qHashMulti(seed, look.text, look.font, look.autoDefault, look.isDefault, look.flat, look.menu, look.icon,
                      look.iconSize.width(), look.iconSize.height(), look.dpi);
}

class CommandPushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    // Every window shows the same captions in the same font each time it
    // opens, and a caption's size costs a full text layout: a size is worked
    // out once for each look and kept.
    QSize sizeHint() const override
    {
        if (style() != QApplication::style())
            return QPushButton::sizeHint();
        const ButtonLook look{text(),   font(),     autoDefault(),     isDefault(),  isFlat(),
                              menu() != nullptr, icon().cacheKey(), iconSize(), logicalDpiY()};
        static QHash<ButtonLook, QSize> sizes;
        if (const auto found = sizes.constFind(look); found != sizes.cend())
            return *found;
        if (sizes.size() >= 1024)
            sizes.clear();
        const QSize size = QPushButton::sizeHint();
        sizes.insert(look, size);
        return size;
    }

protected:
    // Enter presses the focused button, as Space does.
    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && isEnabled()) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

}  // namespace

QPushButton* CommandButton(const QString& name, const QString& caption)
{
    auto* button = new CommandPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

void SetTwipsSize(QWidget* widget, int widthTwips, int heightTwips)
{
    const QSize needed = widget->sizeHint();
    widget->setFixedSize(std::max(TwipsToPixels(widthTwips), needed.width()),
                         std::max(TwipsToPixels(heightTwips), needed.height()));
}

QLabel* NamedLabel(const QString& name, const QString& caption, bool bold)
{
    auto* label = new QLabel(caption);
    label->setObjectName(name);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}
