#include "shell/Instances.h"

#include "platform/OneInstance.h"

Instances& Instances::get() {
    static Instances instances;
    return instances;
}

Instances::Instances() {
    connect(&OneInstance::InstanceNotifier::get(), &OneInstance::InstanceNotifier::changed, this,
            &Instances::changed);
}

Instances* Instances::create(QQmlEngine*, QJSEngine*) {
    Instances* instances = &get();
    QQmlEngine::setObjectOwnership(instances, QQmlEngine::CppOwnership);
    return instances;
}

void Instances::destroyAll() {
    delete ChineseCalendarController::ccc.data();
    delete Quorvane::SocialManager::socialman.data();
}
