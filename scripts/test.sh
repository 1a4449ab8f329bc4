#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing_packages
build
ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)"
