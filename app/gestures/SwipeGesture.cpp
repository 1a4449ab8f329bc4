#include "gestures/SwipeGesture.h"

#include <cmath>

SwipeGesture::Swipe SwipeGesture::read(const TouchSample& touch) {
    using Phase = TouchSample::Phase;
    switch (touch.phase) {
    case Phase::Began:
        fingerUp = fingerDown = touch.position;
        return Swipe::None;
    case Phase::Moved:
        if (detectSwipeOnlyAfterRelease)
            return Swipe::None;
        fingerDown = touch.position;
        return check();
    case Phase::Ended:
        fingerDown = touch.position;
        return check();
    case Phase::Stationary:
    case Phase::Cancelled:
        return Swipe::None;
    }
    return Swipe::None;
}

SwipeGesture::Swipe SwipeGesture::check() {
    const double dx = fingerDown.x() - fingerUp.x();
    const double dy = fingerDown.y() - fingerUp.y();
    const double ax = std::abs(dx);
    const double ay = std::abs(dy);
    if (ay > SWIPE_THRESHOLD && ay > ax) {
        fingerUp = fingerDown;
        return Swipe::Vertical;
    }
    if (ax > SWIPE_THRESHOLD && ax > ay) {
        fingerUp = fingerDown;
        return dx > 0 ? Swipe::Right : Swipe::Left;
    }
    return Swipe::None;
}
