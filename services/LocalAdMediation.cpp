#include "services/LocalAdMediation.h"

#include <QCoreApplication>
#include <QMetaObject>

void LocalAdMediation::setInitialisedHandler(Initialised handler) {
    initialised_ = std::move(handler);
}

void LocalAdMediation::initialise() {
    if (!initialised_)
        return;
    QMetaObject::invokeMethod(QCoreApplication::instance(), initialised_, Qt::QueuedConnection);
}
