#include "daypage/RatingPrompt.h"

bool RatingPrompt::countRefresh() {
    const int count = store_->readInt(countKey, 0);
    const int liked = store_->readInt(likedKey, 0);
    store_->writeInt(countKey, count + 1);
    return count >= refreshesBeforePrompt && liked == 0;
}

void RatingPrompt::accepted() {
    store_->writeInt(likedKey, 1);
    store_->writeInt(countKey, 0);
}

void RatingPrompt::declined() {
    store_->writeInt(countKey, 0);
}
