#include "platform/ScreenFrameRate.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSurfaceFormat>

#include <algorithm>
#include <cmath>

void ScreenFrameRate::request(int framesPerSecond) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal refresh = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60;
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(std::max(1, int(std::lround(refresh / std::max(1, framesPerSecond)))));
    QSurfaceFormat::setDefaultFormat(format);
}
