#pragma once

#include <QDateTime>

#include "core/LocalDateTime.h"

// Local date-times between the engine's type and Qt's, for QML, which
// hands dates over as QDateTime. Qt keeps milliseconds: finer ticks are
// dropped on the way to Qt.
namespace QtDateTime {

QDateTime toQt(LocalDateTime local);
LocalDateTime fromQt(const QDateTime& local);

} // namespace QtDateTime
