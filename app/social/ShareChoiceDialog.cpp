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
    return answer_ ? QUrl::fromLocalFile(file_) : QUrl();
}

QUrl ShareChoiceDialog::saveFolder() const {
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
}

QStringList ShareChoiceDialog::saveFilters() const {
    return {TermLookup::label(QT_TRANSLATE_NOOP("Term", "PNG 圖片")) + QStringLiteral(" (*.png)")};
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
