#include "favourites/FavouriteController.h"

#include "daytexts/DayEvents.h"
#include "daytexts/DayTexts.h"
#include "favourites/FileManager.h"
#include "localization/TermLookup.h"
#include "platform/Log.h"

#include "Day.h"
#include "Tables.h"
#include "core/MainThread.h"

#include <map>

using namespace Qt::StringLiterals;

namespace {

bool sameDay(const Favourite& record, LocalDateTime day) {
    return record.toLocalDateTime().date() == day.date();
}

} // namespace

FavouriteController::FavouriteController(QObject* parent)
    : QObject(parent)
    , rows_(this)
    , calendarshare_(this) {
    connect(&rows_, &DayRowModel::deleteRequested, this, &FavouriteController::deleteFavourite);
}

void FavouriteController::start() {
    favlist = FileManager::LoadJsonData();
    UpdateFavouriteUI();
}

bool FavouriteController::Checkfavourite(LocalDateTime currentdate) const {
    almanac::MainThread::check();
    return savedDays_.contains(currentdate.serialDay());
}

void FavouriteController::saveFavourite(LocalDateTime day) {
    almanac::MainThread::check();
    for (int i = int(favlist.size()) - 1; i >= 0; --i) {
        if (sameDay(favlist[i], day)) {
            deleteFavourite(i);
            // Taken back on purpose with the same button: nothing to undo.
            setRemoved(std::nullopt);
            UpdateFavouriteUI();
            emit changed();
            return;
        }
    }
    favlist.append(Favourite::fromLocalDateTime(day));
    FileManager::SaveJsonData(favlist);
    UpdateFavouriteUI();
    emit changed();
}

void FavouriteController::deleteFavourite(int counter) {
    if (counter < 0 || counter >= favlist.size()) {
        Log::error(u"No saved date at %1"_s.arg(counter));
        return;
    }
    setRemoved(Removed{counter, favlist.takeAt(counter)});
    UpdateFavouriteUI();
    emit changed();
    FileManager::SaveJsonData(favlist);
}

void FavouriteController::exportCalendar() {
    Log::info(u"Export the saved dates to a calendar"_s);
    // A day saved twice is one event: its UID names the day.
    std::map<std::int64_t, LocalDateTime> days;
    for (const Favourite& record : favlist) {
        const LocalDateTime day = record.toLocalDateTime().date();
        days.emplace(day.serialDay(), day);
    }
    std::vector<CalendarEvent> events;
    events.reserve(days.size());
    for (const auto& [serial, day] : days)
        events.push_back(DayEvents::saved(day));
    calendarshare_.share(events, u"almanac-saved-dates.ics"_s);
}

void FavouriteController::undoDelete() {
    if (!removed_)
        return;
    const Removed removed = *removed_;
    setRemoved(std::nullopt);
    favlist.insert(std::min<qsizetype>(removed.index, favlist.size()), removed.record);
    FileManager::SaveJsonData(favlist);
    UpdateFavouriteUI();
    emit changed();
}

void FavouriteController::dismissUndo() {
    setRemoved(std::nullopt);
}

QString FavouriteController::undoText() const {
    if (!removed_)
        return {};
    return TermLookup::label(QT_TRANSLATE_NOOP("Term", "已刪除")) + u' ' +
           DayTexts::gregorianDate(removed_->record.toLocalDateTime());
}

void FavouriteController::UpdateFavouriteUI() {
    almanac::MainThread::check();
    const int n = int(favlist.size());
    Log::info(u"UpdateHistoryUI"_s + QString::number(n));
    QList<DayRowTexts> rows;
    rows.reserve(n);
    savedDays_.clear();
    const auto tables = almanac::Tables::shared();
    // Newest first.
    for (int i = n - 1; i >= 0; --i) {
        const LocalDateTime d = favlist[i].toLocalDateTime();
        DayRowTexts row = DayTexts::suitableRow(almanac::day(d, *tables));
        row.counter = i;
        rows.append(std::move(row));
        savedDays_.insert(d.serialDay());
    }
    rows_.setRows(std::move(rows));
}

QString FavouriteController::localize(const QString& inputstring) {
    return TermLookup::localize(inputstring);
}

void FavouriteController::setRemoved(std::optional<Removed> removed) {
    const bool had = removed_.has_value();
    removed_ = std::move(removed);
    if (had || removed_)
        emit undoChanged();
}
