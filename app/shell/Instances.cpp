#include "shell/Instances.h"

#include "platform/OneInstance.h"

Instances& Instances::get() {
    static Instances instances;
    return instances;
}

Instances::Instances() {
    connect(&OneInstance::InstanceNotifier::get(), &OneInstance::InstanceNotifier::changed, this,
            &Instances::changed);
    connect(this, &Instances::changed, this, &Instances::connectControllers);
    connectControllers();
}

void Instances::connectControllers() {
    // Cleared when the saved dates end, so the page never asks a dead list.
    if (ChineseCalendarController::ccc) {
        ChineseCalendarController::ccc->setSavedDates(FavouriteController::favc.data());
        ChineseCalendarController::ccc->setPeople(PeopleController::peoplec.data());
    }
    if (SearchController::sc)
        SearchController::sc->setPeople(PeopleController::peoplec.data());
}

Instances* Instances::create(QQmlEngine*, QJSEngine*) {
    Instances* instances = &get();
    QQmlEngine::setObjectOwnership(instances, QQmlEngine::CppOwnership);
    return instances;
}

void Instances::destroyAll() {
    delete FavouriteController::favc.data();
    delete SearchController::sc.data();
    delete PeopleController::peoplec.data();
    delete ChineseCalendarController::ccc.data();
    delete Quorvane::SocialManager::socialman.data();
    delete Quorvane::AdManager::adman.data();
}
