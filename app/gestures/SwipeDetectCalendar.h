#pragma once

#include "gestures/SwipeReader.h"

// The month calendar's swipe detector: a swipe to the right asks for the
// previous month, to the left for the next, while the month calendar
// (window 0) is shown.
class SwipeDetectCalendar : public SwipeReader {
    Q_OBJECT
    QML_ELEMENT

public:
    using SwipeReader::SwipeReader;

signals:
    void showPreviousMonth();
    void showNextMonth();

protected:
    int shownWindow() const override { return 0; }
    void swipedRight() override { emit showPreviousMonth(); }
    void swipedLeft() override { emit showNextMonth(); }
};
