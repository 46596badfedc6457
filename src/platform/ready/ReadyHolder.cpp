#include "platform/ready/ReadyHolder.h"

#include <QCoreApplication>
#include <QWidget>

namespace ready {

namespace {

QWidget*& heldBy()
{
    static QWidget* widget = nullptr;
    return widget;
}

// Widgets must go while the application still stands.
void destroyHolder()
{
    delete heldBy();
    heldBy() = nullptr;
}

}  // namespace

QWidget* holder()
{
    QWidget*& widget = heldBy();
    if (!widget) {
        widget = new QWidget;
        widget->setObjectName(QStringLiteral("readyWidgets"));
        widget->setAttribute(Qt::WA_QuitOnClose, false);
        qAddPostRoutine(destroyHolder);
    }
    return widget;
}

}  // namespace ready
