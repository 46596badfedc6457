#include "common/WindowControls.h"

#include <QLabel>
#include <QPushButton>

QPushButton* CommandButton(const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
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
