#!/usr/bin/env bash
# Runs a command with the system's disk service, udisks2, as a desktop has it: udev's daemon
# (unless one runs already), a system bus of its own (DBUS_SYSTEM_BUS_ADDRESS) and udisksd, each
# ended after the command. BRISKLO_UDISKS=1 tells the command that they run; where they cannot
# (not root, not installed), the command runs without them and skips what needs them.
#   with-udisks.sh COMMAND [ARGUMENT...]
set -uo pipefail
udevd=/lib/systemd/systemd-udevd
udisksd=/usr/libexec/udisks2/udisksd
if [ "$(id -u)" -ne 0 ] || [ ! -x "$udevd" ] || [ ! -x "$udisksd" ] || ! command -v gdbus >/dev/null; then
    echo "with-udisks.sh: needs root, udev, udisks2 and gdbus; running without udisks2" >&2
    exec "$@"
fi

dir=$(mktemp -d)
chmod 755 "$dir" # the bus drops its privileges
pids=()
started_udevd=
stop() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    # The links a udevd of our own made (/dev/disk/by-label/STICK -> ../../loop0) would outlive
    # it and name whatever the loop device holds next: later tests would read another volume's
    # label through them.
    if [ -n "$started_udevd" ]; then
        find /dev/disk -type l 2>/dev/null | sort | comm -13 "$dir/links-before" - |
            xargs -r rm -f --
        find /dev/disk -depth -type d -empty -delete 2>/dev/null
    fi
    rm -rf "$dir"
}
trap stop EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
fail() {
    echo "with-udisks.sh: $1" >&2
    exit 1
}

# Each wait below ends when the service answers, or at its deadline.
if ! udevadm control --ping --timeout=2 2>/dev/null; then
    find /dev/disk -type l 2>/dev/null | sort >"$dir/links-before"
    started_udevd=1
    "$udevd" 2>"$dir/udevd.log" &
    pids+=($!)
    deadline=$((SECONDS + 30))
    until udevadm control --ping --timeout=2 2>/dev/null; do
        ((SECONDS < deadline)) || fail "udevd did not start ($dir/udevd.log)"
        sleep 0.1
    done
    # udisks2 learns of the block devices from udev's database.
    udevadm trigger --subsystem-match=block --action=add
    udevadm settle --timeout=30 || fail "udev did not settle"
fi

# --fork returns once the bus listens.
dbus-daemon --config-file=/usr/share/dbus-1/system.conf --address="unix:path=$dir/system_bus" \
    --fork --nopidfile --print-pid=3 3>"$dir/bus.pid" || fail "the system bus did not start"
pids+=("$(cat "$dir/bus.pid")")
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$dir/system_bus"

"$udisksd" >"$dir/udisksd.log" 2>&1 &
pids+=($!)
gdbus wait --system --timeout 30 org.freedesktop.UDisks2 || fail "udisksd did not start"

BRISKLO_UDISKS=1 "$@"
