#include "common/WindowControls.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace {

class CommandPushButton : public QPushButton {
public:
    CommandPushButton(const QString& caption, QSize design) : QPushButton(caption), m_design(design) {}

    // The caption's width in this desktop's font plus the style's margins,
    // never less than the design: layouts then keep the caption whole, also
    // after a change of caption.
    QSize sizeHint() const override { return QPushButton::sizeHint().expandedTo(m_design); }
    QSize minimumSizeHint() const override { return sizeHint(); }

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

private:
    QSize m_design;
};

class CaptionRoomGroupBox : public QGroupBox {
public:
    CaptionRoomGroupBox()
    {
        // The frame measured its caption's room before this class could
        // keep it: measured again.
        QEvent restyled(QEvent::StyleChange);
        QCoreApplication::sendEvent(this, &restyled);
    }

protected:
    // An empty caption is measured, and drawn, as a blank one.
    void initStyleOption(QStyleOptionGroupBox* option) const override
    {
        QGroupBox::initStyleOption(option);
        if (option->text.isEmpty())
            option->text = QStringLiteral(" ");
    }
};

}  // namespace

QPushButton* CommandButton(const QString& name, const QString& caption, int widthTwips, int heightTwips)
{
    auto* button =
        new CommandPushButton(caption, {grid::pixelsFromTwips(widthTwips), grid::pixelsFromTwips(heightTwips)});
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

void KeepPlaceWhenHidden(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

QGroupBox* CaptionRoomFrame(const QString& name)
{
    auto* frame = new CaptionRoomGroupBox;
    frame->setObjectName(name);
    return frame;
}
