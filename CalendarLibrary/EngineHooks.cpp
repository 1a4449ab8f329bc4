#include "EngineHooks.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

EngineHooks::ResourceReader& reader() {
    static EngineHooks::ResourceReader r =
        EngineHooks::folderReader(EngineHooks::defaultResourceFolder());
    return r;
}

EngineHooks::LogSink& sink() {
    static EngineHooks::LogSink s = [](LogLevel level, const std::string& line) {
        std::cerr << (level == LogLevel::Error ? "error: " : "info: ") << line << '\n';
    };
    return s;
}

bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

} // namespace

void EngineHooks::setResourceReader(ResourceReader r) { reader() = std::move(r); }
void EngineHooks::setLogSink(LogSink s) { sink() = std::move(s); }

std::optional<std::string> EngineHooks::readResource(const std::string& name) {
    return reader() ? reader()(name) : std::nullopt;
}

void EngineHooks::logInfo(const std::string& line) {
    if (sink())
        sink()(LogLevel::Info, line);
}

void EngineHooks::logError(const std::string& line) {
    if (sink())
        sink()(LogLevel::Error, line);
}

EngineHooks::ResourceReader EngineHooks::folderReader(std::filesystem::path folder) {
    return [folder = std::move(folder)](const std::string& name) -> std::optional<std::string> {
        if (!isPlainFileName(name))
            return std::nullopt;
        std::ifstream in(folder / name, std::ios::binary);
        if (!in)
            return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        if (in.bad())
            return std::nullopt;
        return std::move(text).str();
    };
}

std::filesystem::path EngineHooks::defaultResourceFolder() {
    if (const char* env = std::getenv("ALMANAC_RESOURCES"); env && *env)
        return env;
    return ALMANAC_DEFAULT_RESOURCE_DIR;
}
