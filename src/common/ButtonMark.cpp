/*
 * Keeps the mark in a dynamic property and shows it with a yellow style sheet; IsButtonMarked
 * reads the property, not the style.
 */
#include "common/ButtonMark.h"

#include <QPushButton>

namespace {
constexpr char kMarkedProperty[] = "hollinMarked";
}

void SetButtonMarked(QPushButton* button, bool marked)
{
    if (button == nullptr)
        return;
    button->setProperty(kMarkedProperty, marked);
    button->setStyleSheet(marked ? QStringLiteral("QPushButton { background-color: #FFFF00; }") : QString());
}

bool IsButtonMarked(const QPushButton* button)
{
    return button != nullptr && button->property(kMarkedProperty).toBool();
}
