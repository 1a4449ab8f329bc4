#pragma once

#include "gestures/SwipeReader.h"

// The month calendar's swipe detector: a swipe to the right turns the month
// calendar (DatePicker::dp) to the previous month, to the left to the next,
// while the month calendar (window 0) is shown.
class SwipeDetectCalendar : public SwipeReader {
    Q_OBJECT
    QML_ELEMENT

public:
    using SwipeReader::SwipeReader;

protected:
    int shownWindow() const override { return 0; }
    void swipedRight() override;
    void swipedLeft() override;
};
