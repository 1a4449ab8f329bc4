#include "SwipeDetect.h"

#include "ChineseCalendarController.h"

void SwipeDetect::swipedRight() {
    ChineseCalendarController::ccc->swipeprevday();
}

void SwipeDetect::swipedLeft() {
    ChineseCalendarController::ccc->swipenextday();
}
