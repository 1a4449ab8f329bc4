#pragma once

#include <QString>

#include <functional>

// What the person chose to do with a picture on a desktop.
struct ShareChoice {
    enum class Action { Copy, SaveAs, Open, Cancel };

    Action action = Action::Cancel;
    // The file to save to; SaveAs only.
    QString target;
};

// Asks the person what to do with a picture: the app's dialog, which the
// platform layer cannot draw itself.
class ShareChooser {
public:
    using Answer = std::function<void(const ShareChoice&)>;

    virtual ~ShareChooser() = default;
    // Returns at once; `answer` is called once, on the main thread.
    virtual void ask(const QString& file, Answer answer) = 0;
};
