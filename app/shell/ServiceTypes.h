#pragma once

#include "services/AdManager.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The services know nothing of the screens; the app's QML module names
// their start-up object, which the shell makes, for the screens.
struct ForeignAdManager {
    Q_GADGET
    QML_FOREIGN(Quorvane::AdManager)
    QML_NAMED_ELEMENT(AdManager)
    QML_UNCREATABLE("made by the shell; read Instances.adman")
};
