#include "localization/AppCulture.h"

QString AppCulture::generalDateTime(LocalDateTime t) {
    return QString::fromStdString(t.toString());
}

QString AppCulture::dayName(int dayOfWeek) {
    return QStringView(k_day_names.at(std::size_t(dayOfWeek))).toString();
}

std::array<QString, 7> AppCulture::dayNames() {
    std::array<QString, 7> names;
    for (int i = 0; i < 7; ++i)
        names[std::size_t(i)] = dayName(i);
    return names;
}
