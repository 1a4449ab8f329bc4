#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace almanac {

// The engine's two platform needs, set by the host: a reader of packaged text
// resources (name in, whole text out) and a log sink. The defaults read from
// a folder on disk and write to stderr, which suits the command line and the
// tests; the app installs readers over its own resources and logging.
enum class LogLevel { Info, Error };

class EngineHooks {
public:
    using ResourceReader = std::function<std::optional<std::string>(const std::string& name)>;
    using LogSink = std::function<void(LogLevel, const std::string& line)>;

    // The largest resource a reader hands out; the solar-term table is about
    // a tenth of it.
    static constexpr std::size_t maxResourceBytes = std::size_t(1) << 20;

    static void setResourceReader(ResourceReader reader);
    // Returns the sink it replaces, for a host that installs one for a while.
    static LogSink setLogSink(LogSink sink);

    // Reads the named resource through the current reader; nullopt when it is
    // missing or unreadable.
    static std::optional<std::string> readResource(const std::string& name);
    static void logInfo(const std::string& line);
    static void logError(const std::string& line);

    // A reader over the files of one folder. A name is a plain file name:
    // anything that could leave the folder is refused. Only a regular file
    // (or a link to one) of at most maxResourceBytes is read, so a folder, a
    // pipe or a device in its place cannot stall or flood the reader; why
    // a file that is there is refused goes to the error log.
    static ResourceReader folderReader(std::filesystem::path folder);

    // The folder of the default reader: $ALMANAC_RESOURCES when set, else the
    // resources/ folder this build was configured from.
    static std::filesystem::path defaultResourceFolder();
};

} // namespace almanac
