#pragma once

#include <QList>
#include <QPointF>

// One touch as the swipe detectors read it once per frame: its phase in that
// frame and its position in screen pixels. A mouse drag with the left button
// held reads as a touch too.
struct TouchSample {
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };
    Phase phase = Phase::Began;
    QPointF position;
};

using TouchFrame = QList<TouchSample>;
