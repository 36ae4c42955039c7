#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks it as a user and a
# distribution would: unpacked into a scratch root, the command line reads the
# simulated module and the window starts on a real X server; the desktop file,
# the AppStream metadata and lintian pass; every manual page renders and names
# every subcommand and option its program's --help lists; bash completes a
# subcommand, and so does zsh.
# Usage: check-package.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cleanup() {
    pkill -f "$XDG_RUNTIME_DIR/parlix-sim.sock" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/out/parlix-desk_*.deb)
root=$work/root
dpkg-deb -x "$deb" "$root"
bin=$root/usr/bin

# Everything under /usr, the programs reached through bin/.
for program in parlix-desk parlix-cli parlix-sim kanloader kandata tw2tokengen; do
    [ -x "$bin/$program" ] || fail "no $program in usr/bin"
    [ -f "$root/usr/share/man/man1/$program.1.gz" ] || fail "no manual page for $program"
done
[ -f "$root/usr/share/icons/hicolor/scalable/apps/parlix-desk.svg" ] || fail "no icon"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "Depends lacks Qt: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -f "$deb" Description | grep -q 'dialout' || fail "the description does not name dialout"
version=$(dpkg-deb -f "$deb" Version)
"$bin/parlix-cli" --version | grep -qF "Version $version " || fail "parlix-cli --version is not $version"

# The command line, from the unpacked tree, reads the simulated module.
info=$("$bin/parlix-cli" --simulate info 2>&1) || fail "parlix-cli --simulate info: $info"
grep -q "Firmware" <<<"$info" || fail "info printed no firmware: $info"

# The window starts on a real X server.
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    "$1/parlix-desk" --simulate >"$2/desk.log" 2>&1 &
    desk=$!
    for _ in $(seq 100); do
        if xdotool search --name "^Parlix Desk - v" >/dev/null 2>&1; then
            kill "$desk"
            exit 0
        fi
        kill -0 "$desk" 2>/dev/null || break
        sleep 0.1
    done
    kill "$desk" 2>/dev/null
    cat "$2/desk.log" >&2
    exit 1
' bash "$bin" "$work" || fail "parlix-desk did not show its window"

desktop-file-validate "$root/usr/share/applications/parlix-desk.desktop" || fail "desktop file"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml || fail "AppStream"
lintian --fail-on error,warning "$deb" || fail "lintian"

# Each page renders, and names what its program's --help lists.
help_items() { # the options and subcommands of one help text
    awk '/^Subcommands:/ { sub_ = 1; next }
         /^[^ ]/ || /^$/ { sub_ = 0 }
         sub_ && /^  [a-z]/ { print $1; next }
         /^ +-/ { sub(/^ +/, ""); split($0, columns, /  +/)
                  n = split(columns[1], words, /[ ,]+/)
                  for (i = 1; i <= n; i++) if (words[i] ~ /^-/) print words[i] }'
}
check_page() { # check_page PROGRAM [SUBCOMMAND...]
    local page=$root/usr/share/man/man1/$1.1.gz text item
    text=$(MANWIDTH=200 man -l "$page" 2>/dev/null | col -b) || fail "man -l $page"
    [ -n "$text" ] || fail "$page rendered empty"
    for item in $("$bin/$1" "${@:2}" --help 2>&1 | help_items); do
        grep -qF -- "$item" <<<"$text" || fail "$1 ${*:2} --help lists $item; its page does not"
    done
}
for program in parlix-desk parlix-sim kanloader kandata tw2tokengen; do check_page "$program"; done
check_page parlix-cli
for command in $("$bin/parlix-cli" --help | help_items | grep -v '^-'); do
    check_page parlix-cli "$command"
    for sub in $("$bin/parlix-cli" "$command" --help | help_items | grep -v '^-'); do
        check_page parlix-cli "$command" "$sub"
    done
done

# Bash completes a subcommand and a port from the unpacked tree.
completed=$(PATH=$bin:$PATH bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"
    COMP_WORDS=(parlix-cli dat); COMP_CWORD=1; COMP_LINE="parlix-cli dat"; COMP_POINT=14
    _parlix_cli parlix-cli dat parlix-cli
    echo "${COMPREPLY[*]}"
    COMP_WORDS=(parlix-cli --simulate --port sim:mod); COMP_CWORD=3
    COMP_LINE="parlix-cli --simulate --port sim:mod"; COMP_POINT=${#COMP_LINE}
    _parlix_cli parlix-cli sim:mod --port
    echo "${COMPREPLY[*]}"
' bash "$root/usr/share/bash-completion/completions/parlix-cli")
[ "$completed" = $'data\nmodule' ] || fail "completion gave: $completed"

# So does zsh, autoloading the function as compinit would. compadd and _files
# stand in for the completion system: they print what matches the word.
completed=$(PATH=$bin:$PATH zsh -f -c '
    compadd() { [[ $1 == -a ]] && print -rl -- ${(M)${(P)2}:#${words[CURRENT]}*} }
    _files() { print files }
    fpath=("$1" $fpath)
    autoload -Uz _parlix-cli
    words=(parlix-cli dat) CURRENT=2
    _parlix-cli
    words=(parlix-cli --simulate --port sim:mod) CURRENT=4
    _parlix-cli
    words=(parlix-cli --port sim:module data build -o) CURRENT=7
    _parlix-cli
    words=(parlix-cli data build --ol) CURRENT=4
    _parlix-cli
' zsh "$root/usr/share/zsh/vendor-completions")
[ "$completed" = $'data\nsim:module\nfiles\n--old-format' ] || fail "zsh completion gave: $completed"
echo "ok: $(basename "$deb") checks"
