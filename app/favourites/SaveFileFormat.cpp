#include "favourites/SaveFileFormat.h"

#include "core/CalendarDomain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// File times of a day before and after the domain, whatever the time zone
// (offsets stay within a day): a wider value cannot name a usable day, and
// converting it could overflow.
constexpr std::int64_t k_file_time_epoch = LocalDateTime::fromCivil(1601, 1, 1).ticks();
constexpr std::int64_t k_lowest =
    almanac::CalendarDomain::firstDay.addDays(-2).ticks() - k_file_time_epoch;
constexpr std::int64_t k_highest =
    almanac::CalendarDomain::lastDay.addDays(3).ticks() - k_file_time_epoch;

// A JSON number that is a whole 64-bit integer.
std::optional<std::int64_t> wholeNumber(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    const qint64 low = value.toInteger(std::numeric_limits<qint64>::min());
    const qint64 high = value.toInteger(std::numeric_limits<qint64>::max());
    if (low != high)
        return std::nullopt;
    return low;
}

std::optional<Favourite> recordOf(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const std::optional<std::int64_t> time = wholeNumber(object.value(u"date_time"_s));
    const QJsonValue description = object.value(u"description"_s);
    if (!time || !description.isString())
        return std::nullopt;
    Favourite record{*time, description.toString()};
    if (!SaveFileFormat::isUsable(record))
        return std::nullopt;
    return record;
}

// Closing braces tried from the end of a damaged text; a file cut short is
// read whole again at the first or second, and garbage is not parsed
// endlessly.
constexpr int k_salvage_tries = 16;

// The longest prefix of a list cut short that reads as a list: the text up
// to one of its last closing braces, closed with "]".
std::optional<QJsonArray> salvagedList(const QByteArray& text) {
    qsizetype end = text.lastIndexOf('}');
    for (int tries = 0; end >= 0 && tries<k_salvage_tries; ++tries, end = end> 0
                            ? text.lastIndexOf('}', end - 1)
                            : -1) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(text.left(end + 1) + ']', &error);
        if (error.error == QJsonParseError::NoError && document.isArray())
            return document.array();
    }
    return std::nullopt;
}

} // namespace

QByteArray SaveFileFormat::encode(const QList<Favourite>& list) {
    QJsonArray array;
    for (const Favourite& record : list) {
        // QJsonObject orders its members by name, which is the file's order.
        QJsonObject object;
        object.insert(u"date_time"_s, qint64(record.date_time));
        object.insert(u"description"_s, record.description);
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

SaveFileFormat::Decoded SaveFileFormat::decode(const QByteArray& text) {
    Decoded decoded;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    QJsonArray array;
    if (error.error == QJsonParseError::NoError && document.isArray()) {
        array = document.array();
    } else {
        decoded.whole = false;
        const std::optional<QJsonArray> salvaged = salvagedList(text);
        if (!salvaged)
            return decoded;
        array = *salvaged;
    }
    for (const QJsonValue& value : array) {
        if (const std::optional<Favourite> record = recordOf(value))
            decoded.records.append(*record);
        else
            decoded.whole = false;
        // Members beyond the two would be lost at the next save.
        if (value.isObject() && value.toObject().size() != 2)
            decoded.whole = false;
    }
    return decoded;
}

bool SaveFileFormat::isUsable(const Favourite& record) {
    if (record.date_time < k_lowest || record.date_time > k_highest)
        return false;
    return almanac::CalendarDomain::contains(record.toLocalDateTime());
}
