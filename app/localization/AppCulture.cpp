#include "localization/AppCulture.h"

QString AppCulture::generalDateTime(LocalDateTime t) {
    return QString::fromStdString(t.toString());
}
