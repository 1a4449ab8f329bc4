#include "widgets/DropdownList.h"

int DropdownList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_;
}

QVariant DropdownList::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::DisplayRole || role == TitleRole)
        return titles_.at(index.row());
    return {};
}

QHash<int, QByteArray> DropdownList::roleNames() const {
    return {{TitleRole, "title"}};
}

void DropdownList::clearOptions() {
    beginResetModel();
    titles_.clear();
    shown_ = 0;
    endResetModel();
    select(-1);
}

void DropdownList::addOption(const QString& title, bool rebuild) {
    titles_.append(title);
    if (rebuild)
        this->rebuild();
}

void DropdownList::rebuild() {
    if (shown_ == titles_.size())
        return;
    beginInsertRows({}, shown_, int(titles_.size()) - 1);
    shown_ = int(titles_.size());
    endInsertRows();
    // A selection made before its entry was shown is shown now.
    if (selected_ >= 0)
        emit selectedIndexChanged();
}

void DropdownList::select(int index) {
    if (index == selected_)
        return;
    selected_ = index;
    emit selectedIndexChanged();
}

void DropdownList::pick(int index) {
    select(index);
    emit picked(index);
}
