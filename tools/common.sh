# Shared by run.sh, test.sh and .ci/run, which source it from the top of the repository.

# install_packages PURPOSE...: installs those packages of packages.txt for the given purposes that are missing.
install_packages() {
    local package purpose missing=() sudo=()
    while read -r package purpose; do
        [[ -n $package && $package != \#* && " $* " == *" $purpose "* ]] || continue
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done <packages.txt
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# run_tests CTEST_ARGUMENT...: runs ctest on a display. A test that skips itself passes in ctest, so under CI=true the run
# then fails, once every test has run, and names each skip: nothing drops out unseen.
run_tests() {
    local log status=0
    log=$(mktemp)
    with_display ctest "$@" | tee "$log" || status=$?
    if [[ ${CI:-} == true ]] && grep -q '(Skipped)$' "$log"; then
        echo "Under CI every test must run. These skipped:"
        grep '(Skipped)$' "$log"
        status=1
    fi
    rm -f "$log"
    return "$status"
}

has_display() { [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]; }

# with_display COMMAND...: runs the command on the user's display, or on a virtual one where there is none.
with_display() {
    if has_display; then
        "$@"
    else
        xvfb-run --auto-servernum --server-args='-screen 0 1600x1000x24 -noreset' "$@"
    fi
}
