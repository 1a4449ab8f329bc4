#pragma once

#include "people/Person.h"
#include "platform/SettingsStore.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The user's own people, for the clash warnings of the day page and the
// search: a short list of names and birth years, kept as text in the
// settings store under "People" and written at every change. One instance
// per run, made by the shell and named by peoplec.
class PeopleController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the shell; read Instances.peoplec")
    // "小明 (1990 馬)", in list order.
    Q_PROPERTY(QStringList labels READ labels NOTIFY changed)
    // Why the last add was refused; empty after one that worked.
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)

public:
    static inline QPointer<PeopleController> peoplec;
    static constexpr const char* settingsKey = "People";

    explicit PeopleController(QObject* parent = nullptr);

    const QList<Person>& people() const { return people_; }
    QStringList labels() const;
    bool full() const { return people_.size() >= Person::maxPeople; }
    QString problem() const { return problem_; }

    // Adds a person from the screen's two fields; false, with the reason in
    // `problem`, when the name or year is not one, the name is already on
    // the list or the list is full.
    Q_INVOKABLE bool add(const QString& name, const QString& yearText);
    Q_INVOKABLE void remove(int index);
    Q_INVOKABLE void clearProblem();

    // The start step: reads the stored list, as much of it as is good.
    void start();

signals:
    void changed();
    void problemChanged();

private:
    void setProblem(const QString& problem);
    void store();

    SettingsStore* settings_;
    QList<Person> people_;
    QString problem_;
};
