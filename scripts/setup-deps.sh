#!/usr/bin/env bash
# Installs the Debian packages Mewvale needs to build, run, test and benchmark.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config git
  # engine: window, input, images, text, audio
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  # preferences, JSON, big numbers, tweens, packs, crypto, logging, command line
  libsqlite3-dev sqlite3 nlohmann-json3-dev libboost-dev libtweeny-dev libphysfs-dev
  libssl-dev libspdlog-dev libfmt-dev libcli11-dev
  # art and fonts
  librsvg2-bin fonts-noto-core fonts-noto-cjk
  # tests and benchmarks; python3 runs the generators for the freshness tests
  libgtest-dev libgmock-dev libbenchmark-dev libgmp-dev xvfb xauth python3
  # checks of the installed desktop entry and AppStream metadata
  desktop-file-utils appstream
  # fuzzers: clang with libFuzzer and the sanitizer runtimes it links
  clang libclang-rt-dev
  # whole-process benchmarks: /usr/bin/time, and Mesa's software OpenGL (llvmpipe) for the
  # window under Xvfb
  time libgl1-mesa-dri
  # Java bridge
  openjdk-17-jdk-headless
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "setup-deps: done"
