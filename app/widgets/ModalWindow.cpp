#include "widgets/ModalWindow.h"

void ModalWindow::applyTexts() {
    titleText_ = pendingTitle_;
    descriptionText_ = pendingDescription_;
    emit textsApplied();
}

void ModalWindow::openWindow() {
    if (open_)
        return;
    open_ = true;
    emit openedChanged();
}

void ModalWindow::closeWindow() {
    if (!open_)
        return;
    open_ = false;
    emit openedChanged();
}
