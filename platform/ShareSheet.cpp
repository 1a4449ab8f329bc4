#include "platform/ShareSheet.h"

QString ShareResult::kindName(Kind kind) {
    switch (kind) {
    case Kind::Copied:
        return QStringLiteral("Copied");
    case Kind::Saved:
        return QStringLiteral("Saved");
    case Kind::Opened:
        return QStringLiteral("Opened");
    case Kind::Cancelled:
        return QStringLiteral("Cancelled");
    case Kind::Failed:
        return QStringLiteral("Failed");
    }
    return QStringLiteral("Unknown");
}
