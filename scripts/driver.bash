# Sourced by the scripts that drive the real program: a virtual display, mouse and keyboard, and waits on what the
# screen and the files show. PATIENCE is the longest wait in seconds.
# Points are pixels from the top left of the 1280x800 window.

if [[ -z ${ORIVALE_VIRTUAL_DISPLAY:-} ]]; then
    ORIVALE_VIRTUAL_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x800x24' "$0" "$@"
fi
export SDL_VIDEODRIVER=x11

programs=$(realpath "$(dirname "$0")/../build/${PRESET:-release}")
pictures=$programs/$(basename "$0")-pictures
work=$(mktemp -d)
data=$work/data
export XDG_CACHE_HOME=$work/cache
rm -rf "$pictures"
mkdir -p "$pictures"
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; wait 2>/dev/null; rm -rf "$work"' EXIT

readonly GOLD=E8B53A

picture() { import -window root "$pictures/$1.png"; }

fail() {
    picture failure
    tail -n 20 "$work/app.log" >&2
    echo "FAILED: $* (see $pictures)" >&2
    exit 1
}

# Repeats a command until it succeeds.
await() {
    local deadline=$((SECONDS + ${PATIENCE:-120}))
    until "$@"; do
        kill -0 "$app" 2>/dev/null || fail "the program ended while waiting for: $*"
        ((SECONDS < deadline)) || fail "waited in vain for: $*"
        sleep 0.1
    done
}

start_app() {
    "$programs/orivale" --data-dir "$data" "$@" >"$work/app.log" 2>&1 &
    app=$!
}

quit_app() {
    kill -TERM "$app"
    wait "$app" || fail "the program ended with code $?"
}

# shows X Y RRGGBB
shows() { [[ $(import -window root -crop "1x1+$1+$2" -depth 8 txt:-) == *"#$3"* ]]; }
lacks() { ! shows "$@"; }

click() { xdotool mousemove "$1" "$2" click 1; }

# Clicks a main button once it has faded in. The mouse first moves off it, since hovering changes its colour.
press() {
    xdotool mousemove 2 798
    await shows "$1" "$2" "$GOLD"
    click "$1" "$2"
}

# The number of shapes in a design file, which is nothing unless the file's checksum is right.
shapes_in() {
    local stored computed
    stored=$(tail -c 16 "$1" | od -An -v -tx1 | tr -d ' \n')
    computed=$({ head -c -16 "$1" && head -c 16 /dev/zero; } | md5sum)
    [[ $computed == "$stored "* ]] && od -An -tu2 -j22 -N2 "$1" | tr -d ' '
}
