// The yardstick of the app's start: a bare Qt Quick window of the same size,
// built the same way, that draws a few frames, saves a PNG of itself and
// quits, as the app does with --screenshot, and logs its first frame and
// the picture saved as the app does.
//
//   bare_window --size 412x915 --screenshot /tmp/bare.png
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("WIDTHxHEIGHT"),
                                  QStringLiteral("SIZE"), QStringLiteral("412x915"));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"), QStringLiteral("The PNG to write."), QStringLiteral("FILE"));
    parser.addOptions({size, screenshot});
    parser.process(app);
    const QStringList wh = parser.value(size).split(QLatin1Char('x'));
    if (wh.size() != 2 || !parser.isSet(screenshot)) {
        std::fprintf(stderr, "usage: bare_window [--size WxH] --screenshot FILE\n");
        return 2;
    }

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/BareWindow/BareWindow.qml")));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    window->resize(wh[0].toInt(), wh[1].toInt());

    // The app waits three frames before its picture; so does this.
    int frames = 0;
    int exitCode = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (frames == 0)
            std::fprintf(stderr, "bare_window: Drew the first frame\n");
        if (++frames < 3) {
            window->update();
            return;
        }
        if (frames == 3) {
            exitCode = window->grabWindow().save(parser.value(screenshot), "PNG") ? 0 : 1;
            if (exitCode == 0)
                std::fprintf(stderr, "bare_window: Saved %s\n",
                             qPrintable(parser.value(screenshot)));
            QCoreApplication::quit();
        }
    });
    const int loop = app.exec();
    return exitCode != 0 ? exitCode : loop;
}
