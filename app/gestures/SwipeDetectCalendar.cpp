#include "gestures/SwipeDetectCalendar.h"

#include "calendar/DatePicker.h"

void SwipeDetectCalendar::swipedRight() {
    if (DatePicker::dp)
        DatePicker::dp->ShowPreviousMonth();
}

void SwipeDetectCalendar::swipedLeft() {
    if (DatePicker::dp)
        DatePicker::dp->ShowNextMonth();
}
