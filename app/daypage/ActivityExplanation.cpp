#include "daypage/ActivityExplanation.h"

#include <utility>

void ActivityExplanation::open(ScoreWhyTexts texts) {
    texts_ = std::move(texts);
    opened_ = true;
    emit changed();
}

void ActivityExplanation::close() {
    if (!opened_)
        return;
    opened_ = false;
    emit changed();
}
