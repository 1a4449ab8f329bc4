#include "widgets/WindowManager.h"

#include "platform/Log.h"

WindowManager::WindowManager(QObject* parent)
    : QObject(parent) {}

const QStringList& WindowManager::appWindows() {
    static const QStringList names{QStringLiteral("Calendar"), QStringLiteral("CalendarDetail"),
                                   QStringLiteral("Search"), QStringLiteral("Favourites")};
    return names;
}

void WindowManager::setWindows(const QStringList& names) {
    if (names == windows_)
        return;
    windows_ = names;
    emit windowsChanged();
}

bool WindowManager::openWindow(const QString& name) {
    const int index = int(windows_.indexOf(name));
    if (index < 0) {
        Log::error(QStringLiteral("No window named %1").arg(name));
        return false;
    }
    if (index != currentIndex_) {
        currentIndex_ = index;
        emit currentIndexChanged();
    }
    return true;
}
