#include "services/DependencyCheck.h"

using namespace Qt::StringLiterals;

QString DependencyStatus::text() const {
    return available ? u"Available"_s : u"Unavailable ("_s + reason + u')';
}
