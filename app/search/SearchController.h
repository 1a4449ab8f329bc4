#pragma once

#include "lists/DayRowModel.h"
#include "people/PeopleController.h"
#include "social/CalendarShare.h"
#include "widgets/DropdownList.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The search screen: a year (1900-2100), a month or any month, one of the
// twenty activities and 宜 or 忌, and the people whose clashing days to leave
// out, then the days found as rows, in date order or strongest score first. The walk itself is
// AuspiciousDaySearch's, the same as almanac-cli search. The user's choices are class-level, so
// they last while the app runs. One instance per run, made by the shell and named by sc.
class SearchController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the shell; read Instances.sc")
    Q_PROPERTY(DropdownList* yeardropdown READ yeardropdown CONSTANT)
    Q_PROPERTY(DropdownList* monthdropdown READ monthdropdown CONSTANT)
    Q_PROPERTY(DropdownList* suitableeventdropdown READ suitableeventdropdown CONSTANT)
    Q_PROPERTY(DayRowModel* searchlist READ searchlist CONSTANT)
    Q_PROPERTY(bool issuitable READ isSuitable NOTIFY changed)
    Q_PROPERTY(QString issuitableword READ issuitableword NOTIFY changed)
    Q_PROPERTY(QString modeText READ modeText NOTIFY changed)
    Q_PROPERTY(bool canSearch READ canSearch NOTIFY changed)
    Q_PROPERTY(bool notfound READ notfound NOTIFY changed)
    Q_PROPERTY(QString questionText READ questionText NOTIFY changed)
    Q_PROPERTY(QString foundText READ foundText NOTIFY changed)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed)
    Q_PROPERTY(bool sortbyscore READ sortbyscore WRITE setSortbyscore NOTIFY changed)
    // The user's people, "小明 (1990 馬)", and whether the next search leaves
    // out the days that clash with each.
    Q_PROPERTY(QStringList clashPeople READ clashPeople NOTIFY changed)
    Q_PROPERTY(QList<bool> clashChosen READ clashChosen NOTIFY changed)
    Q_PROPERTY(CalendarShare* calendarshare READ calendarshare CONSTANT)

public:
    static inline QPointer<SearchController> sc;
    // true: the days that suit the activity (宜); false: those that forbid it (忌).
    static inline bool issuitable = true;
    // 0 for any month, else 1-12: the month list's entry index.
    static inline int selectedmonth = 0;
    // The Gregorian year; 0 until one is known.
    static inline int selectedyear = 0;
    // The activity's index in the activity list, 0-19.
    static inline int selectedevent = 0;
    // The three lists have been filled.
    static inline bool isinit = false;
    // The people whose clashing days the search leaves out.
    static inline QList<Person> avoidedpeople;

    explicit SearchController(QObject* parent = nullptr);

    void PopulateMonthDropdown(DropdownList* dropdown);
    void PopulateYearDropdown(DropdownList* dropdown);
    void PopulatesuitableeventDropdown(DropdownList* dropdown);

    // The 宜/忌 switch: on searches 忌, off 宜.
    Q_INVOKABLE void IsOn();
    Q_INVOKABLE void IsOff();
    // The entry index the user picked in each list.
    void monthselection(int month);
    void yearselection(int year);
    void eventselection(int events);
    Q_INVOKABLE void Clicksearchbutton();
    static QString localize(const QString& inputstring);

    DropdownList* yeardropdown() { return &yeardropdown_; }
    DropdownList* monthdropdown() { return &monthdropdown_; }
    DropdownList* suitableeventdropdown() { return &suitableeventdropdown_; }
    DayRowModel* searchlist() { return &searchlist_; }

    bool isSuitable() const { return issuitable; }
    QString issuitableword() const;
    // "找適合嫁娶的日子": what the next search looks for.
    QString modeText() const;
    // A year within 1900-2100 is chosen.
    bool canSearch() const;
    // The last search found no day.
    bool notfound() const { return searched_ && found_.isEmpty(); }
    // What the rows answer, "2024年5月 · 嫁娶 · 宜", and how many they are;
    // empty before the first search.
    QString questionText() const { return question_; }
    QString foundText() const;
    // The sentence in place of the rows while there are none: how to start,
    // or that the search found nothing.
    QString placeholder() const;
    bool sortbyscore() const { return sortbyscore_; }
    void setSortbyscore(bool byScore);

    void setPeople(PeopleController* people);
    QStringList clashPeople() const;
    QList<bool> clashChosen() const;
    // Leaves out, or no longer, the days that clash with the person at
    // `index` of the people's list.
    Q_INVOKABLE void chooseClashPerson(int index, bool chosen);
    // The days of the last search, in date order, to the person's calendar.
    Q_INVOKABLE void exportCalendar();
    CalendarShare* calendarshare() { return &calendarshare_; }

    // The start step: fills the three lists, once per run.
    void start();

    // The class-level choices as a fresh run has them.
    static void resetForTests();

signals:
    void changed();

private:
    struct Found {
        int score;
        DayRowTexts row;
    };

    void showRows();

    // The avoided people who are still on the list.
    QList<Person> avoidedNow() const;

    DropdownList yeardropdown_, monthdropdown_, suitableeventdropdown_;
    QPointer<PeopleController> people_;
    DayRowModel searchlist_;
    // The days of the last search, in date order.
    QList<Found> found_;
    bool searched_ = false;
    bool foundSuitable_ = true;
    int foundActivity_ = 0;
    QString question_;
    bool sortbyscore_ = false;
    CalendarShare calendarshare_;
};
