#include "platform/ready/ReadyHolder.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace ready {

namespace {

// Guarded: code that closes and deletes every top-level widget may take the
// holder too, and a new one is made when next needed.
QPointer<QWidget>& heldBy()
{
    static QPointer<QWidget> widget;
    return widget;
}

// Widgets must go while the application still stands.
void destroyHolder() { delete heldBy().data(); }

}  // namespace

QWidget* holder()
{
    QPointer<QWidget>& widget = heldBy();
    if (widget.isNull()) {
        static const bool destroyedWithTheApplication = [] {
            qAddPostRoutine(destroyHolder);
            return true;
        }();
        Q_UNUSED(destroyedWithTheApplication);
        widget = new QWidget;
        widget->setObjectName(QStringLiteral("readyWidgets"));
        widget->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return widget.data();
}

}  // namespace ready
