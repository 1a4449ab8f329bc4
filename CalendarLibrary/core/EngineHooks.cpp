#include "core/EngineHooks.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <utility>

namespace {

almanac::EngineHooks::ResourceReader& reader() {
    static almanac::EngineHooks::ResourceReader r =
        almanac::EngineHooks::folderReader(almanac::EngineHooks::defaultResourceFolder());
    return r;
}

almanac::EngineHooks::LogSink& sink() {
    static almanac::EngineHooks::LogSink s = [](almanac::LogLevel level, const std::string& line) {
        std::cerr << (level == almanac::LogLevel::Error ? "error: " : "info: ") << line << '\n';
    };
    return s;
}

bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

} // namespace

void almanac::EngineHooks::setResourceReader(ResourceReader r) {
    reader() = std::move(r);
}
almanac::EngineHooks::LogSink almanac::EngineHooks::setLogSink(LogSink s) {
    return std::exchange(sink(), std::move(s));
}

std::optional<std::string> almanac::EngineHooks::readResource(const std::string& name) {
    return reader() ? reader()(name) : std::nullopt;
}

void almanac::EngineHooks::logInfo(const std::string& line) {
    if (sink())
        sink()(almanac::LogLevel::Info, line);
}

void almanac::EngineHooks::logError(const std::string& line) {
    if (sink())
        sink()(almanac::LogLevel::Error, line);
}

almanac::EngineHooks::ResourceReader
almanac::EngineHooks::folderReader(std::filesystem::path folder) {
    return [folder = std::move(folder)](const std::string& name) -> std::optional<std::string> {
        if (!isPlainFileName(name))
            return std::nullopt;
        const std::filesystem::path path = folder / name;
        std::error_code error;
        const auto status = std::filesystem::status(path, error);
        if (!std::filesystem::exists(status))
            return std::nullopt;
        if (!std::filesystem::is_regular_file(status)) {
            logError("Cannot read " + path.string() + ": not a regular file");
            return std::nullopt;
        }
        std::ifstream in(path, std::ios::binary);
        std::string text(maxResourceBytes + 1, '\0');
        in.read(text.data(), std::streamsize(text.size()));
        if (in.bad() || (!in && !in.eof())) {
            logError("Cannot read " + path.string());
            return std::nullopt;
        }
        if (std::size_t(in.gcount()) > maxResourceBytes) {
            logError("Cannot read " + path.string() + ": larger than " +
                     std::to_string(maxResourceBytes) + " bytes");
            return std::nullopt;
        }
        text.resize(std::size_t(in.gcount()));
        return text;
    };
}

std::filesystem::path almanac::EngineHooks::defaultResourceFolder() {
    if (const char* env = std::getenv("ALMANAC_RESOURCES"); env && *env)
        return env;
    return ALMANAC_DEFAULT_RESOURCE_DIR;
}
