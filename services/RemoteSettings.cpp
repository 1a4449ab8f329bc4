#include "services/RemoteSettings.h"

using namespace Qt::StringLiterals;

QString fetchStatusName(FetchStatus status) {
    switch (status) {
    case FetchStatus::Success:
        return u"Success"_s;
    case FetchStatus::Failure:
        return u"Failure"_s;
    case FetchStatus::Pending:
        break;
    }
    return u"Pending"_s;
}
