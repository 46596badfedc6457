/*
 * Sets the text first and then emits captionChanged, so receivers read the new caption.
 */
#include "common/SignalLabel.h"

void SignalLabel::setCaption(const QString& caption)
{
    setText(caption);
    Q_EMIT captionChanged();
}
