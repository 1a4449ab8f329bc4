#include "shell/Instances.h"

#include "shell/FolderLinks.h"

using namespace Qt::StringLiterals;

Instances& Instances::get() {
    static Instances instances;
    return instances;
}

Instances::Instances() {
    connect(&OneInstance::InstanceNotifier::get(), &OneInstance::InstanceNotifier::changed, this,
            &Instances::changed);
}

void Instances::makeAll() {
    // Once per run: they end together, in destroyAll().
    if (windows_)
        return;
    windows_ = new WindowManager(QCoreApplication::instance());
    QQmlEngine::setObjectOwnership(windows_, QQmlEngine::CppOwnership);
    connect(windows_, &QObject::destroyed, this, &Instances::changed);
    windows_->openWindow(u"CalendarDetail"_s);

    PeopleController* people = makeOne(PeopleController::peoplec);
    FavouriteController* saved = makeOne(FavouriteController::favc);
    SearchController* search = makeOne(SearchController::sc);
    ChineseCalendarController* page = makeOne(ChineseCalendarController::ccc);
    makeOne(Quorvane::SocialManager::socialman);
    Quorvane::AdManager* ads = makeOne(Quorvane::AdManager::adman);

    people->start();
    saved->start();
    search->start();
    page->winman = windows_;
    FolderLinks::people(*people, *page, *search);
    FolderLinks::savedDates(*saved, *page);
    // After the links, so that the page's first refresh has the people and
    // the saved dates.
    page->start();
    ads->start();
    emit changed();
}

Instances* Instances::create(QQmlEngine*, QJSEngine*) {
    Instances* instances = &get();
    QQmlEngine::setObjectOwnership(instances, QQmlEngine::CppOwnership);
    instances->makeAll();
    return instances;
}

void Instances::destroyAll() {
    delete FavouriteController::favc.data();
    delete SearchController::sc.data();
    delete PeopleController::peoplec.data();
    delete ChineseCalendarController::ccc.data();
    delete Quorvane::SocialManager::socialman.data();
    delete Quorvane::AdManager::adman.data();
    delete get().windows_.data();
}
