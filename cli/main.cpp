#include "AlmanacCli.h"

int main(int argc, char** argv) {
    return AlmanacCli::run(std::vector<std::string>(argv + 1, argv + argc), stdout, stderr);
}
