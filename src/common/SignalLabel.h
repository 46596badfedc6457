#pragma once

#include <QLabel>

// A label whose caption carries a signal between windows: setting the caption
// tells the owner at once, so it can answer while the sender is still open.
class SignalLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    void setCaption(const QString& caption);

Q_SIGNALS:
    void captionChanged();
};
