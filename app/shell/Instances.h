#pragma once

#include "daypage/ChineseCalendarController.h"
#include "favourites/FavouriteController.h"
#include "people/PeopleController.h"
#include "search/SearchController.h"
#include "services/AdManager.h"
#include "social/SocialManager.h"

#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

// The one-instance objects as the screens reach them: the screen design binds
// to Instances.ccc rather than to the object it declared, so a copy that
// removed itself leaves no screen without its controller. The one place that
// knows them all, it also hands the day page its saved-date lookup and the
// day page and the search the user's people.
class Instances : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ChineseCalendarController* ccc READ ccc NOTIFY changed)
    Q_PROPERTY(FavouriteController* favc READ favc NOTIFY changed)
    Q_PROPERTY(SearchController* sc READ sc NOTIFY changed)
    Q_PROPERTY(PeopleController* peoplec READ peoplec NOTIFY changed)
    Q_PROPERTY(Quorvane::SocialManager* socialman READ socialman NOTIFY changed)
    Q_PROPERTY(Quorvane::AdManager* adman READ adman NOTIFY changed)

public:
    static Instances& get();
    // Ends the one-instance objects, while the QML engine that made them is
    // still alive; for the end of the run (and for tests between runs).
    static void destroyAll();
    static Instances* create(QQmlEngine*, QJSEngine*);

    ChineseCalendarController* ccc() const { return ChineseCalendarController::ccc; }
    FavouriteController* favc() const { return FavouriteController::favc; }
    SearchController* sc() const { return SearchController::sc; }
    PeopleController* peoplec() const { return PeopleController::peoplec; }
    Quorvane::SocialManager* socialman() const { return Quorvane::SocialManager::socialman; }
    Quorvane::AdManager* adman() const { return Quorvane::AdManager::adman; }

    // Told by the loading screen once the main scene is in place.
    void reportMainSceneReady() { emit mainSceneReady(); }
    void reportMainSceneFailed() { emit mainSceneFailed(); }

signals:
    void changed();
    void mainSceneReady();
    void mainSceneFailed();

private:
    Instances();
    void connectControllers();
};
