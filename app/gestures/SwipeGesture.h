#pragma once

#include "gestures/TouchSample.h"

#include <QPointF>

// The swipe reading shared by SwipeDetect and SwipeDetectCalendar. Feed it
// the touches of each frame; it answers with the horizontal swipes seen.
// A movement counts once it is longer than SWIPE_THRESHOLD along its main
// axis; after each swipe (or vertical movement) the measure starts again from
// the current point, so one long drag is several swipes unless
// detectSwipeOnlyAfterRelease is set.
class SwipeGesture {
public:
    enum class Swipe { None, Left, Right, Vertical };

    QPointF fingerDown; // the latest touch position
    QPointF fingerUp;   // where the current swipe is measured from
    bool detectSwipeOnlyAfterRelease = false;
    float SWIPE_THRESHOLD = 20.0f;

    // Reads one frame of touches in the order given; calls onSwipe for each
    // horizontal swipe, left or right.
    template <class OnSwipe> void readFrame(const TouchFrame& touches, OnSwipe&& onSwipe) {
        for (const TouchSample& touch : touches) {
            const Swipe s = read(touch);
            if (s == Swipe::Left || s == Swipe::Right)
                onSwipe(s);
        }
    }

    Swipe read(const TouchSample& touch);

private:
    Swipe check();
};
