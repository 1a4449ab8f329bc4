#include "gestures/SwipeReader.h"

void SwipeReader::setTouches(PointerTracker* touches) {
    if (touches == touches_)
        return;
    if (touches_)
        disconnect(touches_, nullptr, this, nullptr);
    touches_ = touches;
    if (touches_)
        connect(touches_, &PointerTracker::frameRead, this, &SwipeReader::readFrame);
    emit touchesChanged();
}

void SwipeReader::setWindowManager(WindowManager* windows) {
    if (windows == windows_)
        return;
    windows_ = windows;
    emit windowManagerChanged();
}

void SwipeReader::setThreshold(float pixels) {
    gesture_.SWIPE_THRESHOLD = pixels;
    emit settingsChanged();
}

void SwipeReader::setReleaseOnly(bool releaseOnly) {
    gesture_.detectSwipeOnlyAfterRelease = releaseOnly;
    emit settingsChanged();
}

void SwipeReader::readFrame(const TouchFrame& touches) {
    gesture_.readFrame(touches, [this](SwipeGesture::Swipe swipe) {
        if (!windows_ || windows_->currentIndex() != shownWindow())
            return;
        if (swipe == SwipeGesture::Swipe::Right)
            emit previous();
        else
            emit next();
    });
}
