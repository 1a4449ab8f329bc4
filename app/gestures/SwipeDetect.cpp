#include "gestures/SwipeDetect.h"

#include "daypage/ChineseCalendarController.h"

void SwipeDetect::swipedRight() {
    ChineseCalendarController::ccc->swipeprevday();
}

void SwipeDetect::swipedLeft() {
    ChineseCalendarController::ccc->swipenextday();
}
