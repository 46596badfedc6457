#include "common/WindowControls.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

class CommandPushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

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

void EnterPresses(QLineEdit* box, QPushButton* button)
{
    QObject::connect(box, &QLineEdit::returnPressed, button, [button] {
        if (button->isEnabled())
            button->click();
    });
}

QMargins TwipsMargins(int left, int top, int right, int bottom)
{
    return {grid::pixelsFromTwips(left), grid::pixelsFromTwips(top), grid::pixelsFromTwips(right),
            grid::pixelsFromTwips(bottom)};
}

void SetTwipsSize(QWidget* widget, int widthTwips, int heightTwips)
{
    const QSize needed = widget->sizeHint();
    widget->setFixedSize(std::max(grid::pixelsFromTwips(widthTwips), needed.width()),
                         std::max(grid::pixelsFromTwips(heightTwips), needed.height()));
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
