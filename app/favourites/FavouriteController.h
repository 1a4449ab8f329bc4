#pragma once

#include "favourites/Favourite.h"
#include "favourites/SavedDateLookup.h"
#include "lists/DayRowModel.h"
#include "social/CalendarShare.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The saved dates: the list in memory (the master copy, oldest saved first),
// written through to the save file at every change, and the saved-dates
// screen's rows, newest first. Toggles a day (the day page's), deletes by
// row (undoable for a while) and announces each change (changed), which the
// day page and the month calendar show. One instance per run, made by the
// shell and named by favc.
class FavouriteController : public QObject, public SavedDateLookup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the shell; read Instances.favc")
    Q_PROPERTY(DayRowModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY undoChanged)
    Q_PROPERTY(QString undoText READ undoText NOTIFY undoChanged)
    Q_PROPERTY(CalendarShare* calendarshare READ calendarshare CONSTANT)

public:
    static inline QPointer<FavouriteController> favc;

    explicit FavouriteController(QObject* parent = nullptr);

    QList<Favourite> favlist;

    // True when a saved date falls on the same local day as `currentdate`.
    bool Checkfavourite(LocalDateTime currentdate) const override;

    // The day page's save button: saves `day`, or removes the latest record
    // of that day when there is one.
    void saveFavourite(LocalDateTime day);
    Q_INVOKABLE void deleteFavourite(int counter);
    Q_INVOKABLE void UpdateFavouriteUI();
    static QString localize(const QString& inputstring);

    // Puts the last deleted record back where it was.
    Q_INVOKABLE void undoDelete();
    // Forgets it: the chance to undo has passed.
    Q_INVOKABLE void dismissUndo();
    bool canUndo() const { return removed_.has_value(); }
    // "已刪除 2024年3月1日" while a delete can be undone.
    QString undoText() const;

    DayRowModel* rows() { return &rows_; }

    // Every saved day, once and in date order, to the person's calendar.
    Q_INVOKABLE void exportCalendar();
    CalendarShare* calendarshare() { return &calendarshare_; }

    // The start step: loads the save file and builds the rows.
    void start();

signals:
    void undoChanged();
    // The list changed: whoever shows a day's mark shows it again.
    void changed();

private:
    struct Removed {
        int index;
        Favourite record;
    };

    void setRemoved(std::optional<Removed> removed);

    DayRowModel rows_;
    CalendarShare calendarshare_;
    // The local days of favlist, as of the last rebuild of the rows.
    QSet<std::int64_t> savedDays_;
    std::optional<Removed> removed_;
};
