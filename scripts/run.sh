#!/usr/bin/env bash
# Installs what is missing, builds, and prints today's almanac.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing_packages
build
exec "$BUILD/cli/almanac-cli" day
