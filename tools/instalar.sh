#!/usr/bin/env bash
# Installs every Debian package the game and its tests need, on a fresh machine.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends \
  build-essential clang lld cmake pkg-config ccache python3 \
  libgtest-dev libgmock-dev libbenchmark-dev \
  libcurl4-openssl-dev libssl-dev libbrotli-dev libtbb-dev nlohmann-json3-dev \
  libgtk-3-dev libwebkit2gtk-4.1-dev webkit2gtk-driver \
  libcpp-httplib-dev chromium xvfb xauth nodejs ca-certificates python3-xlib \
  fonts-noto-color-emoji

# The browser tests' Node packages (playwright-core drives the system's chromium,
# selenium-webdriver talks to WebKitWebDriver).
raiz="$(cd "$(dirname "$0")/.." && pwd)"
(cd "$raiz/tests/navegador" && npm ci --no-audit --no-fund)
