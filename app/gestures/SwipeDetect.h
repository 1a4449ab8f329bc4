#pragma once

#include "gestures/SwipeReader.h"

// The day page's swipe detector: a swipe to the right shows the previous day,
// to the left the next, while the page ("CalendarDetail", window 1) is shown.
class SwipeDetect : public SwipeReader {
    Q_OBJECT
    QML_ELEMENT

public:
    using SwipeReader::SwipeReader;

protected:
    int shownWindow() const override { return 1; }
    void swipedRight() override;
    void swipedLeft() override;
};
