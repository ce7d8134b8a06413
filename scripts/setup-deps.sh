#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
# Idempotent and quiet when there is nothing to do.
set -euo pipefail

PACKAGES=(
    # toolchain
    g++ cmake ninja-build make pkg-config clang-format
    # a fast linker (the build uses it where it is installed)
    mold
    # fuzzing (make fuzz): clang and its libFuzzer and sanitizer runtimes
    clang libclang-rt-14-dev
    # tests and benchmarks
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    # platform layer
    libsdl2-dev libsdl2-mixer-dev libepoxy-dev libglm-dev nlohmann-json3-dev libfmt-dev libstb-dev
    # the save's fast reader (SAX, header only)
    rapidjson-dev
    libbullet-dev libcurl4-openssl-dev fonts-dejavu-core fonts-font-awesome
    # animated GIF captures
    libgif-dev
    # digests and Base64 of the save (OpenSSL's EVP), the install's id (libuuid), UTF-8 text (utfcpp)
    libssl-dev uuid-dev libutfcpp-dev
    # desktop notifications (the platform layer only)
    libnotify-dev
    # the local back-end server (HTTP server and its storage)
    libcpp-httplib-dev libsqlite3-dev
    # benchmarks only: the reference graph search our shortest-path search is measured against
    libboost-graph-dev
    # benchmarks only: the fastest JSON parser, measured beside the save's reader
    libsimdjson-dev
    # real GL without a display (offscreen renders in tests and CI)
    libegl-mesa0 libgl1-mesa-dri
    # a virtual X display for the window tests, and the X test extension's client to drive its mouse
    xvfb libxtst-dev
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
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
