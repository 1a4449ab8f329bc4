#pragma once

#include "platform/AddressOpener.h"
#include "platform/ShareChooser.h"
#include "platform/ShareSheet.h"

// A desktop has no share sheet of its own: this one asks the chooser (the
// app's dialog) whether to copy the picture to the clipboard, save it as a
// file or open it, does that, and reports it as the result kind.
class DesktopShareSheet final : public ShareSheet {
public:
    explicit DesktopShareSheet(AddressOpener& opener)
        : opener_(opener) {}

    // Until a chooser is set, every share closes as cancelled.
    void setChooser(ShareChooser* chooser) { chooser_ = chooser; }

    void share(const QString& file, Closed closed) override;

private:
    // Failed when the choice could not be carried out.
    ShareResult::Kind carryOut(const QString& file, const ShareChoice& choice);

    AddressOpener& opener_;
    ShareChooser* chooser_ = nullptr;
};
