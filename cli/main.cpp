#include "AlmanacCli.h"
#include "core/EngineHooks.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

// An installed almanac-cli reads the table that the install puts beside its
// folder (ALMANAC_INSTALLED_RESOURCES, relative to the program's folder:
// ../share/almanac), wherever the prefix was unpacked. Run from the build
// tree it finds none there and keeps the engine's default folder; a folder
// named by $ALMANAC_RESOURCES comes first in either case.
void readInstalledResources() {
    if (const char* env = std::getenv("ALMANAC_RESOURCES"); env && *env)
        return;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return;
    const std::filesystem::path folder = program.parent_path() / ALMANAC_INSTALLED_RESOURCES;
    if (std::filesystem::is_regular_file(folder / "solarterm", error))
        almanac::EngineHooks::setResourceReader(
            almanac::EngineHooks::folderReader(folder.lexically_normal()));
}

} // namespace

int main(int argc, char** argv) {
    readInstalledResources();
    return AlmanacCli::run(std::vector<std::string>(argv + 1, argv + argc), stdout, stderr);
}
