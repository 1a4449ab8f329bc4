#pragma once

#include "services/AdManager.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The services know nothing of the screens; the app's QML module names
// their start-up object for the main scene.
struct ForeignAdManager {
    Q_GADGET
    QML_FOREIGN(Quorvane::AdManager)
    QML_NAMED_ELEMENT(AdManager)
};
