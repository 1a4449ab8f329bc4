#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The entries of a dropdown list, as the ComboBox that shows them reads
// them (role "title"), and the entry it shows as selected. Entries may be
// appended one by one and shown together: those appended without a rebuild
// reach the ComboBox at the next rebuild(), so a long list changes the view
// once. The user's pick comes in through pick() and goes out as picked() to
// whoever the list serves.
class DropdownList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen's controller owns its dropdown lists")
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    enum Role { TitleRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Removes every entry, shown or not, and the selection.
    void clearOptions();
    void addOption(const QString& title, bool rebuild);
    // Shows the entries appended since the last rebuild.
    void rebuild();
    // The entry shown as selected; -1 for none.
    void select(int index);
    int selectedIndex() const { return selected_; }
    // The title of an appended entry, shown or not; empty outside the list.
    QString title(int index) const { return titles_.value(index); }
    int size() const { return int(titles_.size()); }

    // The user picked the entry at `index`.
    Q_INVOKABLE void pick(int index);

signals:
    void selectedIndexChanged();
    void picked(int index);

private:
    QStringList titles_;
    // How many of titles_ the view has been told of.
    int shown_ = 0;
    int selected_ = -1;
};
