#pragma once

#include "gestures/SwipeReader.h"

// The month calendar's swipe detector: while the month calendar (window 0) is
// shown, a swipe to the right asks for the previous month, to the left for
// the next; the calendar decides whether it turns.
class SwipeDetectCalendar : public SwipeReader {
    Q_OBJECT
    QML_ELEMENT

public:
    using SwipeReader::SwipeReader;

protected:
    int shownWindow() const override { return 0; }
};
