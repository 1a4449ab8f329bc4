#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Names the raw frames of a crash report (CrashWriter) in a later run of the
// same program. Each frame is placed in its module through the report's
// memory map, moved to where that module is loaded now and named with
// Boost.Stacktrace; a frame of a module that is not loaded now keeps its
// module and offset only. The memory map is left out of the result:
//
//   stack:
//   #0 crashOnPurpose() (/usr/bin/almanac+0x1f0a4)
namespace CrashSymbols {

// The report with its stack named, or nullopt when `report` has no raw
// frames (already named, or not a crash report).
std::optional<QString> symbolise(const QByteArray& report);

} // namespace CrashSymbols
