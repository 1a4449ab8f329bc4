#include "services/LocalAttribution.h"

void LocalAttribution::connect(const QString&) {
    ++connects_;
}
