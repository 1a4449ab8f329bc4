#pragma once

#include "gestures/SwipeReader.h"

// The day page's swipe detector: while the page ("CalendarDetail", window 1)
// is shown, a swipe to the right asks for the previous day, to the left for
// the next; the page decides whether it moves.
class SwipeDetect : public SwipeReader {
    Q_OBJECT
    QML_ELEMENT

public:
    using SwipeReader::SwipeReader;

protected:
    int shownWindow() const override { return 1; }
};
