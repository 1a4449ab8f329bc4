#pragma once

#include "daytexts/DayPageTexts.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <array>

// The twelve double hours of the shown day, 子 to 亥, one row each, as the
// day page's cells and the share picture's grid lay them out: the texts the
// composer made and whether the hour is the one of now. Always twelve rows;
// a new day or a new hour of now changes their data, never their number.
class DoubleHourModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The day page owns its hours")

public:
    enum Role {
        SpanRole = Qt::UserRole + 1,
        PillarRole,
        LuckRole,
        // A HourKind::Kind.
        LuckKindRole,
        GodRole,
        GodYellowRole,
        CurrentRole,
        AccessibleNameRole,
    };

    static constexpr int count = 12;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setHours(const std::array<DoubleHourTexts, count>& hours);
    // The double hour of now, 0-11, or -1 when the page shows another day.
    void setCurrentHour(int hour);
    int currentHour() const { return current_; }

private:
    std::array<DoubleHourTexts, count> hours_;
    int current_ = -1;
};
