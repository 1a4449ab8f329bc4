#include "social/ShareChoiceDialog.h"

#include "localization/TermLookup.h"

#include <QStandardPaths>

#include <utility>

ShareChoiceDialog& ShareChoiceDialog::get() {
    static ShareChoiceDialog dialog;
    return dialog;
}

ShareChoiceDialog* ShareChoiceDialog::create(QQmlEngine*, QJSEngine*) {
    ShareChoiceDialog* dialog = &get();
    QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
    return dialog;
}

void ShareChoiceDialog::ask(const QString& file, Answer answer) {
    if (answer_)
        answerWith({ShareChoice::Action::Cancel, {}});
    file_ = file;
    answer_ = std::move(answer);
    emit changed();
}

QUrl ShareChoiceDialog::picture() const {
    return answer_ && isPicture() ? QUrl::fromLocalFile(file_) : QUrl();
}

bool ShareChoiceDialog::isPicture() const {
    return !file_.endsWith(QStringLiteral(".ics"), Qt::CaseInsensitive);
}

QString ShareChoiceDialog::heading() const {
    return isPicture() ? TermLookup::label(QT_TRANSLATE_NOOP("Term", "分享今日黃曆"))
                       : TermLookup::label(QT_TRANSLATE_NOOP("Term", "匯出到日曆"));
}

QString ShareChoiceDialog::saveLabel() const {
    return isPicture() ? TermLookup::label(QT_TRANSLATE_NOOP("Term", "另存圖片"))
                       : TermLookup::label(QT_TRANSLATE_NOOP("Term", "另存檔案"));
}

QString ShareChoiceDialog::openLabel() const {
    return isPicture() ? TermLookup::label(QT_TRANSLATE_NOOP("Term", "開啟圖片"))
                       : TermLookup::label(QT_TRANSLATE_NOOP("Term", "用日曆開啟"));
}

QUrl ShareChoiceDialog::saveFolder() const {
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(
        isPicture() ? QStandardPaths::PicturesLocation : QStandardPaths::DocumentsLocation));
}

QStringList ShareChoiceDialog::saveFilters() const {
    if (!isPicture())
        return {TermLookup::label(QT_TRANSLATE_NOOP("Term", "iCalendar 檔案")) +
                QStringLiteral(" (*.ics)")};
    return {TermLookup::label(QT_TRANSLATE_NOOP("Term", "PNG 圖片")) + QStringLiteral(" (*.png)")};
}

QString ShareChoiceDialog::saveSuffix() const {
    return isPicture() ? QStringLiteral("png") : QStringLiteral("ics");
}

void ShareChoiceDialog::copyPicture() {
    answerWith({ShareChoice::Action::Copy, {}});
}

void ShareChoiceDialog::savePicture(const QUrl& target) {
    answerWith({ShareChoice::Action::SaveAs, target.toLocalFile()});
}

void ShareChoiceDialog::openPicture() {
    answerWith({ShareChoice::Action::Open, {}});
}

void ShareChoiceDialog::cancel() {
    answerWith({ShareChoice::Action::Cancel, {}});
}

// Closes before answering: the answer may ask again.
void ShareChoiceDialog::answerWith(const ShareChoice& choice) {
    Answer answer = std::exchange(answer_, nullptr);
    if (!answer)
        return;
    file_.clear();
    emit changed();
    answer(choice);
}
