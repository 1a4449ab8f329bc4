#pragma once

#include <QString>

#include <functional>

// How a share sheet closed: what became of the file, and the app the person
// picked when the sheet names one.
struct ShareResult {
    enum class Kind { Copied, Saved, Opened, Cancelled, Failed };

    Kind kind = Kind::Cancelled;
    QString app;

    // The kind as log lines give it ("Cancelled").
    static QString kindName(Kind kind);
};

// The platform's share sheet for one file: it offers the file to the person
// and reports once how it closed.
class ShareSheet {
public:
    using Closed = std::function<void(const ShareResult&)>;

    virtual ~ShareSheet() = default;
    // Returns at once; `closed` is called once, on the main thread.
    virtual void share(const QString& file, Closed closed) = 0;
};
