#!/usr/bin/env bash
# Installs what is missing, builds, and starts the app. Without a display it
# says so and prints today's almanac on the command line instead.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing_packages
build
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$BUILD/app/almanac" "$@"
fi
echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): printing today's almanac instead."
exec "$BUILD/cli/almanac-cli" day
