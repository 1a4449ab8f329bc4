#include "AppCulture.h"

using namespace Qt::StringLiterals;

QString AppCulture::generalDateTime(LocalDateTime t) {
    const int h = t.hour();
    const int h12 = h % 12 == 0 ? 12 : h % 12;
    return u"%1/%2/%3 %4:%5:%6 %7"_s.arg(t.month())
        .arg(t.day())
        .arg(t.year(), 4, 10, QChar(u'0'))
        .arg(h12)
        .arg(t.minute(), 2, 10, QChar(u'0'))
        .arg(t.second(), 2, 10, QChar(u'0'))
        .arg(h < 12 ? u"AM"_s : u"PM"_s);
}
