#include "gestures/SwipeReader.h"

#include "daypage/ChineseCalendarController.h"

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
        const auto* page = ChineseCalendarController::ccc.data();
        if (!page || !page->winman || page->winman->currentIndex() != shownWindow())
            return;
        swipe == SwipeGesture::Swipe::Right ? swipedRight() : swipedLeft();
    });
}
