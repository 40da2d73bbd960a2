# shellcheck shell=bash
# What ./run, ./test and the tools share: packages, JUCE and the build. Source it from bash.

project_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache_dir=${TARVO_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/tarvo_zazu}

# JUCE builds a tool of its own while CMake configures, and would do so on one core.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(getconf _NPROCESSORS_ONLN)}

build_packages=(
    g++ cmake ninja-build pkg-config dpkg-dev xz-utils debian-archive-keyring
    libeigen3-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
    libfreetype-dev libfontconfig-dev libpng-dev libjpeg-dev zlib1g-dev libasound2-dev
    libx11-dev libxext-dev libxcursor-dev libxinerama-dev libxrandr-dev libxrender-dev
    fonts-dejavu-core
)
display_packages=(xvfb xauth openbox)
test_packages=("${display_packages[@]}" xdotool wmctrl ngspice)

is_debian() { command -v apt-get >/dev/null && [ -f /etc/debian_version ]; }

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# Installs those of the named Debian packages that are missing.
install_packages()
{
    is_debian || return 0

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}" >&2
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}" >/dev/null
}

debian_mirror()
{
    # shellcheck disable=SC2016 # $(REPO_URI) is apt's placeholder
    apt-get indextargets --format '$(REPO_URI)' 'Origin: Debian' 'Label: Debian' | sed -n 1p
}

# Debian 12 packages JUCE 7, so JUCE 8 comes from the sources of the next release, through
# a private apt state that leaves the system's own alone.
fetch_debian_juce()
(
    set -e
    [ -n "$(debian_mirror)" ] || as_root apt-get update -qq
    mirror=$(debian_mirror)
    [ -n "$mirror" ] || exit 0

    echo "Fetching JUCE into $cache_dir" >&2
    mkdir -p "$cache_dir"
    work=$(mktemp -d "$cache_dir/fetch.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    cd "$work"
    mkdir -p lists/partial cache parts

    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror trixie main" >sources.list
    options=(-qq -o "Dir::Etc::sourcelist=$work/sources.list" -o "Dir::Etc::sourceparts=$work/parts"
             -o "Dir::State::lists=$work/lists" -o "Dir::Cache=$work/cache" -o "APT::Sandbox::User=$(id -un)")
    apt-get "${options[@]}" update
    apt-get "${options[@]}" source juce >/dev/null
    mv juce-8*/ "$cache_dir/juce"
)

# configure DIRECTORY [CMAKE OPTION]...
# Where Debian has no JUCE to give and the user names none, CMake fetches it.
configure()
{
    local directory=$1 options=()
    shift
    install_packages "${build_packages[@]}"

    if [ -z "${TARVO_JUCE_DIR:-}" ] && is_debian; then
        [ -d "$cache_dir/juce" ] || fetch_debian_juce
        [ ! -d "$cache_dir/juce" ] || TARVO_JUCE_DIR=$cache_dir/juce
    fi
    [ -z "${TARVO_JUCE_DIR:-}" ] || options+=("-DTARVO_JUCE_DIR=$TARVO_JUCE_DIR")

    [ -f "$directory/build.ninja" ] || cmake -S "$project_root" -B "$directory" -G Ninja "${options[@]}" "$@" >&2
}

# build [TARGET]...: the Release build in build/. Silent when there is nothing to do.
build()
{
    configure "$project_root/build"
    cmake --build "$project_root/build" --target "${@:-all}" |
        { grep --line-buffered -v -e 'Re-checking globbed directories' -e '^ninja: no work to do' || true; } >&2
    return "${PIPESTATUS[0]}"
}

# run_tests DIRECTORY [CTEST OPTION]...
run_tests()
{
    ctest --test-dir "$1" --parallel "$CMAKE_BUILD_PARALLEL_LEVEL" --output-on-failure --no-tests=error "${@:2}"
}

# Gives the rest of the calling script an empty home folder, which goes when the script ends.
use_temporary_home()
{
    # JUCE stays where the build has found it, and everything else follows HOME.
    export TARVO_CACHE_DIR=$cache_dir
    unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME

    temporary_home=$(mktemp -d)
    trap 'rm -rf "$temporary_home"' EXIT
    export HOME=$temporary_home
}
