# SPDX-License-Identifier: BSD-3-Clause
# Shared by scripts/test and scripts/demo: installs what the build needs, when it is missing.

GQ_PACKAGES="g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libbenchmark-dev fonts-dejavu-core\
    doxygen qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libx11-dev xvfb xauth"

gq_install_packages() {
    missing=""
    for package in $GQ_PACKAGES "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing="$missing $package"
        fi
    done
    [ -z "$missing" ] && return 0

    echo "Installing:$missing"
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

gq_jobs() {
    nproc 2>/dev/null || echo 2
}
