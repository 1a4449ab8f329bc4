#include "daypage/DoubleHourModel.h"

int DoubleHourModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count;
}

QVariant DoubleHourModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const DoubleHourTexts& hour = hours_[std::size_t(index.row())];
    switch (role) {
    case SpanRole:
        return hour.span;
    case PillarRole:
        return hour.pillar;
    case LuckRole:
        return hour.luck;
    case LuckKindRole:
        return int(hour.kind);
    case GodRole:
        return hour.god;
    case GodYellowRole:
        return hour.godYellow;
    case CurrentRole:
        return index.row() == current_;
    case Qt::DisplayRole:
    case AccessibleNameRole:
        return hour.accessibleName;
    default:
        return {};
    }
}

QHash<int, QByteArray> DoubleHourModel::roleNames() const {
    return {{SpanRole, "span"},       {PillarRole, "pillar"},
            {LuckRole, "luck"},       {LuckKindRole, "luckKind"},
            {GodRole, "god"},         {GodYellowRole, "godYellow"},
            {CurrentRole, "current"}, {AccessibleNameRole, "accessibleName"}};
}

void DoubleHourModel::setHours(const std::array<DoubleHourTexts, count>& hours) {
    if (hours == hours_)
        return;
    hours_ = hours;
    // The rows stay, so the cells keep their items (and a screen reader its
    // place); only what they show changes.
    emit dataChanged(index(0), index(count - 1),
                     {SpanRole, PillarRole, LuckRole, LuckKindRole, GodRole, GodYellowRole,
                      Qt::DisplayRole, AccessibleNameRole});
}

void DoubleHourModel::setCurrentHour(int hour) {
    if (hour < 0 || hour >= count)
        hour = -1;
    if (hour == current_)
        return;
    const int before = current_;
    current_ = hour;
    for (const int row : {before, hour})
        if (row >= 0)
            emit dataChanged(index(row), index(row), {CurrentRole});
}
