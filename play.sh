#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game with the given flags.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh build
exec build/gravenmoor "$@"
